#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

namespace pictures {

class Picture;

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
    // the pen colour copied onto the pixels, clipped to the picture; (x, y) becomes the pen
    // position. The first line gives the picture its own pixels. Returns the area of picture
    // pixels the line may have changed. Throws PictureError when the picture cannot be decoded.
    QRect lineTo(int x, int y);

private:
    friend class Picture;
    explicit Canvas(Picture* picture) : picture_(picture) {}
    Picture* picture_;
    QColor color_ = Qt::black;
    int width_ = 1;
    QPoint pos_;
};

} // namespace pictures
