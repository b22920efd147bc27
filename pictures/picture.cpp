/*
 * Holds a picture's file bytes and turns them into pixels only when those are asked for. Copies
 * point at one shared Data block, while the pixels of a decoded JPEG sit in the individual
 * Picture, outside that block. Reading pixels prefers a drawn image, then a remembered failure,
 * then a cached or new decode. Drawing goes through ownPixels, which swaps in a separate Data
 * block first, so other holders of the old block see no change.
 */
#include "pictures/picture.h"

#include "pictures/bmp_reader.h"
#include "pictures/jpeg_decoder.h"

#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace pictures {

struct Picture::Data {
    PictureKind kind = PictureKind::None;
    int width = 0;
    int height = 0;
    QByteArray file;
    // Pixels drawn on: from the first line on, they, not the file, are the picture.
    QImage drawn;
    // A bitmap (the photo, the cover) is shown by one copy after another: decoded once for all.
    QImage bitmapPixels;
    std::optional<std::string> failure;
};

namespace {

std::span<const unsigned char> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size())};
}

// The first QImage only wraps decoded.rgb without owning it. The conversion to a different format
// allocates new pixels, so the result stays valid after the decoded buffer is gone.
QImage toImage(const RgbImage& decoded) {
    const QImage rows(decoded.rgb.data(), decoded.width, decoded.height, decoded.width * 3,
                      QImage::Format_RGB888);
    QImage image = rows.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

QImage decode(PictureKind kind, const QByteArray& file, ScreenColours screen) {
    if (kind == PictureKind::Bitmap)
        return toImage(decodeBmp(bytesOf(file)));
    return toImage(screen == ScreenColours::Palette ? decodeJpegReduced(bytesOf(file))
                                                    : decodeJpeg(bytesOf(file)));
}

} // namespace

Picture::Picture() = default;
Picture::Picture(std::shared_ptr<Data> data) : data_(std::move(data)) {}
Picture::Picture(const Picture& other) : data_(other.data_) {}
Picture::~Picture() = default;

Picture::Picture(Picture&& other) noexcept
    : data_(std::move(other.data_)), decoded_(std::move(other.decoded_)),
      decodedFor_(other.decodedFor_), canvas_(other.canvas_) {
    // The copied canvas still points at the other picture, so it must be redirected here or its
    // lines would be drawn on the wrong one.
    canvas_.picture_ = this;
}

Picture& Picture::operator=(Picture&& other) noexcept {
    data_ = std::move(other.data_);
    decoded_ = std::move(other.decoded_);
    decodedFor_ = other.decodedFor_;
    canvas_ = other.canvas_;
    canvas_.picture_ = this;
    return *this;
}

// decodedFor_ may keep its old value because the cleared decoded_ forces a new decode in pixels()
// anyway. The fresh Canvas drops the pen settings and position along with the old picture.
Picture& Picture::operator=(const Picture& other) {
    data_ = other.data_;
    decoded_ = QImage();
    canvas_ = Canvas(this);
    return *this;
}

Picture Picture::fromFileBytes(const QByteArray& bytes) {
    auto data = std::make_shared<Data>();
    data->file = bytes;
    if (bytes.startsWith("BM")) {
        const BmpLayout layout = readBmpLayout(bytesOf(bytes));
        data->kind = PictureKind::Bitmap;
        data->width = layout.width;
        data->height = layout.height;
    } else {
        const JpegSize size = readJpegSize(bytesOf(bytes));
        data->kind = PictureKind::Jpeg;
        data->width = size.width;
        data->height = size.height;
    }
    return Picture(std::move(data));
}

PictureKind Picture::kind() const {
    return data_ ? data_->kind : PictureKind::None;
}
int Picture::width() const {
    return data_ ? data_->width : 0;
}
int Picture::height() const {
    return data_ ? data_->height : 0;
}
bool Picture::isEmpty() const {
    return width() == 0 || height() == 0;
}

// The returned reference is to the cache itself: for a JPEG, a later call with other screen
// colours replaces the image behind it.
const QImage& Picture::pixels(ScreenColours screen) const {
    static const QImage none;
    if (!data_)
        return none;
    if (!data_->drawn.isNull())
        return data_->drawn;
    if (data_->failure)
        throw PictureError(*data_->failure);
    // A card's pixels go with the copy that shows it and leave with it.
    QImage& cache = data_->kind == PictureKind::Bitmap ? data_->bitmapPixels : decoded_;
    // Only a JPEG depends on the screen colours. Clearing the cache before decoding means that a
    // failed decode cannot leave pixels of the other colour setting behind.
    if (data_->kind == PictureKind::Jpeg && decodedFor_ != screen) {
        decoded_ = QImage();
        decodedFor_ = screen;
    }
    if (cache.isNull()) {
        try {
            cache = decode(data_->kind, data_->file, screen);
        } catch (const PictureError& error) {
            // The text is stored in the shared block, so copies fail at once with the same
            // message, whichever screen colours they ask for. Other exceptions, such as
            // std::bad_alloc, are not remembered and the next call tries again.
            data_->failure = error.what();
            throw;
        }
    }
    return cache;
}

bool Picture::decodeFailed() const {
    return data_ && data_->failure;
}

Canvas& Picture::canvas() {
    return canvas_;
}

bool Picture::sharesDataWith(const Picture& other) const {
    return data_ && data_ == other.data_;
}

// The pixels() call comes first so that there is something to take over, or the decoding error is
// thrown before anything changes. A picture already drawn on and sharing its block with nobody is
// returned directly, so a stroke of many lines copies the pixels only at its first.
QImage& Picture::ownPixels() {
    pixels();
    if (data_->drawn.isNull() || data_.use_count() > 1) {
        auto own = std::make_shared<Data>(*data_);
        own->drawn = !data_->drawn.isNull()               ? data_->drawn.copy()
                     : data_->kind == PictureKind::Bitmap ? data_->bitmapPixels.copy()
                                                          : std::exchange(decoded_, QImage());
        // Once drawn is set, pixels() never reaches the decoded bitmap, so the new block need not
        // hold on to it.
        own->bitmapPixels = QImage();
        data_ = std::move(own);
    }
    return data_->drawn;
}

} // namespace pictures
