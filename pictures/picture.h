#pragma once

#include "pictures/canvas.h"
#include "pictures/picture_error.h"

#include <QByteArray>
#include <QImage>
#include <memory>

namespace pictures {

enum class PictureKind { None, Jpeg, Bitmap };

// The colours of the screen a picture is shown on: a screen of 8 bits per pixel or less shows a
// JPEG reduced to a palette of its own (the bitmaps as they are).
enum class ScreenColours { Full, Palette };

inline ScreenColours screenColoursFor(int bitsPerPixel) {
    return bitsPerPixel <= 8 ? ScreenColours::Palette : ScreenColours::Full;
}

// A JPEG or a 24-bit bitmap. Copies share their data; the pixels are decoded on first use
// and kept; the first drawing on a copy gives it its own pixels, so the source never changes.
class Picture {
public:
    Picture();
    // Shares the other's data; the canvas starts afresh.
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    ~Picture();

    // Reads kind, width and height from the file's header without decoding the pixels:
    // "BM" starts a bitmap, anything else is taken for a JPEG.
    // Throws PictureError when the bytes are neither a JPEG nor a 24-bit BMP.
    static Picture fromFileBytes(const QByteArray& bytes);

    PictureKind kind() const;
    int width() const;
    int height() const;
    bool isEmpty() const;

    // Decoded pixels (Format_RGB32), decoding on first call. A JPEG's are kept by this picture
    // until it changes (a copy decodes for itself, so holders never shown hold none); a
    // bitmap's are decoded once and kept for all copies.
    // For ScreenColours::Palette a JPEG is decoded reduced (decodeJpegReduced); a JPEG's pixels are
    // decoded again when asked for other colours than last time.
    // Throws PictureError ("JPEG error #N"); a failed decode is remembered and not tried again.
    const QImage& pixels(ScreenColours screen = ScreenColours::Full) const;
    // Whether decoding was tried and failed (for this picture or any copy sharing its data).
    bool decodeFailed() const;
    // The canvas for drawing on this picture.
    Canvas& canvas();
    bool sharesDataWith(const Picture& other) const;

private:
    friend class Canvas;
    struct Data;
    explicit Picture(std::shared_ptr<Data> data);
    // Decoded pixels that no other picture shares, for drawing; only for a picture that
    // is not empty.
    QImage& ownPixels();

    std::shared_ptr<Data> data_;
    mutable QImage decoded_;
    mutable ScreenColours decodedFor_ = ScreenColours::Full;
    Canvas canvas_{this};
};

} // namespace pictures
