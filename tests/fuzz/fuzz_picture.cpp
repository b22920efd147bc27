// libFuzzer target: any bytes given to Picture::fromFileBytes and then pixels() either give a
// picture of the header's size or raise a PictureError with one of the known texts.

#include "pictures/picture.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <jpeglib.h>

#include <jerror.h>

namespace {

// 2^24 = 16,777,216 pixels. The limit itself is allowed: 4096 x 4096 passes, 4097 x 4096 does not.
constexpr std::int64_t pictureLimit = std::int64_t{1} << 24;

// Aborting is what makes libFuzzer report the input and keep it. The detail is printed with an
// explicit length because a string_view need not end in a null character.
[[noreturn]] void fault(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "picture fuzz fault: %s [%.*s]\n", what, int(detail.size()),
                 detail.data());
    std::abort();
}

// The decimal number that is all of text, written as std::to_string writes it.
std::optional<std::int64_t> decimal(std::string_view text) {
    // At most 18 digits keeps the value below 2^63, so std::stoll cannot throw. Allowing digits
    // alone also shuts out signs and spaces, which std::stoll would accept.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
    const std::int64_t value = std::stoll(std::string(text));
    // Refuses leading zeros: "007" reads as 7, which is written back as "7".
    if (std::to_string(value) != text)
        return std::nullopt;
    return value;
}

// "JPEG error #N", N one of libjpeg's message codes.
bool isJpegError(std::string_view text) {
    constexpr std::string_view prefix = "JPEG error #";
    if (!text.starts_with(prefix))
        return false;
    const auto code = decimal(text.substr(prefix.size()));
    // Both bounds are markers at the ends of libjpeg's message list, not messages, so neither
    // counts.
    return code && *code > JMSG_NOMESSAGE && *code < JMSG_LASTMSGCODE;
}

// "Picture too large: W x H pixels" for a size over the limit.
bool isTooLarge(std::string_view text) {
    constexpr std::string_view prefix = "Picture too large: ";
    constexpr std::string_view by = " x ";
    constexpr std::string_view suffix = " pixels";
    if (!text.starts_with(prefix) || !text.ends_with(suffix))
        return false;
    // "Picture too large: 5000 x 4000 pixels" leaves "5000 x 4000", whose product of 20,000,000 is
    // over the limit.
    text = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    const auto split = text.find(by);
    if (split == text.npos)
        return false;
    const auto width = decimal(text.substr(0, split));
    const auto height = decimal(text.substr(split + by.size()));
    return width && height && *width > 0 && *height > 0 && *width * *height > pictureLimit;
}

// Reads four bytes, lowest first, as bitmap headers store them: 36 00 00 00 in hex gives 54. The
// top byte is widened to unsigned before its shift, since a promoted int would have its sign bit
// hit by values from 0x80 up. The caller must know that at + 3 lies within the data.
std::uint32_t u32At(const std::uint8_t* data, std::size_t at) {
    return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | std::uint32_t(data[at + 3]) << 24;
}

// A bitmap accepted by its header decodes, and each pixel is the one stored for it.
void checkBitmapPixels(const QImage& image, const std::uint8_t* data) {
    // The height is signed: positive when the rows are stored from the bottom up, negative when
    // from the top down.
    const std::int32_t storedHeight = std::int32_t(u32At(data, 22));
    const std::size_t offset = u32At(data, 10);
    // Stored rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) / 4
    // * 4 = 16.
    const std::size_t stride = (std::size_t(image.width()) * 3 + 3) / 4 * 4;
    for (int y = 0; y < image.height(); ++y) {
        // With 10 rows stored from the bottom up, image row 0 is stored row 9.
        const int storedRow = storedHeight > 0 ? image.height() - 1 - y : y;
        const std::uint8_t* in = data + offset + std::size_t(storedRow) * stride;
        // The three bytes of a pixel are stored blue, green, red, hence the reversed indexes.
        for (int x = 0; x < image.width(); ++x, in += 3)
            if (image.pixel(x, y) != qRgb(in[2], in[1], in[0]))
                fault("bitmap pixel differs from the stored one");
    }
}

// Decodes a picture whose header was accepted. A bitmap must succeed from here on; a JPEG may
// still fail, but only with a libjpeg code. fault() aborts and does not throw, so a fault inside
// the try block is never mistaken for a decode error. data is needed for bitmaps alone.
void checkDecode(const pictures::Picture& picture, const std::uint8_t* data) {
    try {
        const QImage& image = picture.pixels();
        if (image.width() != picture.width() || image.height() != picture.height())
            fault("decoded size differs from the header's");
        if (image.format() != QImage::Format_RGB32)
            fault("decoded pixels are not RGB32");
        if (picture.kind() == pictures::PictureKind::Bitmap)
            checkBitmapPixels(image, data);
    } catch (const pictures::PictureError& error) {
        const std::string text = error.what();
        if (picture.kind() != pictures::PictureKind::Jpeg)
            fault("a bitmap with an accepted header failed to decode", text);
        if (!isJpegError(text))
            fault("unexpected JPEG decode error text", text);
        if (!picture.decodeFailed())
            fault("failed decode not remembered");
        // A failure has to be stable: asking again must raise the same text, neither a picture nor
        // another error. The first text was copied into a string, so it can be compared after the
        // second throw.
        try {
            picture.pixels();
            fault("second decode after a failure succeeded");
        } catch (const pictures::PictureError& again) {
            if (again.what() != text)
                fault("second decode raised a different text", again.what());
        }
    }
}

} // namespace

// Runs once for each input. A refusal with a known text and a picture that passes the checks both
// return 0; a broken rule ends in fault().
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Shares the fuzzer's buffer, so a read past the input's last byte is caught.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // The first two bytes decide which error texts and which kind are expected below. Empty or
    // one-byte input does not start with "BM" and so is held to the JPEG rules.
    const bool bitmap = bytes.startsWith("BM");
    std::optional<pictures::Picture> picture;
    try {
        picture = pictures::Picture::fromFileBytes(bytes);
    } catch (const pictures::PictureError& error) {
        const std::string text = error.what();
        const bool known = bitmap ? text == "Invalid bitmap" || isTooLarge(text)
                                  : isJpegError(text) || isTooLarge(text);
        if (!known)
            fault("unexpected header error text", text);
        return 0;
    }
    const auto expectedKind = bitmap ? pictures::PictureKind::Bitmap : pictures::PictureKind::Jpeg;
    if (picture->kind() != expectedKind)
        fault("kind does not follow the first two bytes");
    if (picture->width() <= 0 || picture->height() <= 0)
        fault("accepted picture has no area");
    // Widened before multiplying, so that two large int sizes cannot overflow.
    if (std::int64_t{picture->width()} * picture->height() > pictureLimit)
        fault("accepted picture exceeds the size limit");
    // Compares with the width at byte 18 and the height at byte 22 of the raw input. The sign of
    // the height only tells the row order, so it is dropped, in 64 bits because -2^31 has no
    // positive counterpart in 32.
    if (bitmap && (picture->width() != std::int32_t(u32At(data, 18)) ||
                   picture->height() != std::abs(std::int64_t(std::int32_t(u32At(data, 22))))))
        fault("bitmap size differs from its information header");
    checkDecode(*picture, data);
    return 0;
}
