#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <memory>
#include <stdexcept>

namespace platform {

// What the picture classes raise; shown to the learner in the error box.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PictureKind { None, Jpeg, Bitmap };

// The drawing state of one picture: a pen (colour, width) and a current position.
// Starts as a 1-pixel black pen at (0, 0) whenever a picture is assigned.
class Canvas {
public:
    QColor penColor() const;
    int penWidth() const;
    QPoint penPos() const;
    void setPenColor(QColor color);
    void setPenWidth(int width);
    void moveTo(int x, int y);
    // Draws a line from the pen position to (x, y) with round ends and joins, no smoothing,
    // clipped to the picture; (x, y) becomes the pen position. Returns the picture pixels touched.
    QRect lineTo(int x, int y);
};

// A JPEG or a 24-bit bitmap. Copies share their data; the pixels are decoded on first use
// and kept; the first drawing on a copy gives it its own pixels, so the source never changes.
class Picture {
public:
    Picture();
    // Reads kind, width and height from the file's header without decoding the pixels.
    // Throws PictureError when the bytes are neither a JPEG nor a 24-bit BMP.
    static Picture fromFileBytes(const QByteArray& bytes);

    PictureKind kind() const;
    int width() const;
    int height() const;
    bool isEmpty() const;

    // Decoded pixels, decoding on first call. Throws PictureError ("JPEG error #N").
    const QImage& pixels() const;
    // The canvas for drawing; the first call makes this picture's own copy of the pixels.
    Canvas& canvas();
    bool sharesDataWith(const Picture& other) const;
};

} // namespace platform
