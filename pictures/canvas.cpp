#include "pictures/canvas.h"

#include "pictures/picture.h"

#include <QPainter>
#include <algorithm>

namespace pictures {

QColor Canvas::penColor() const {
    return color_;
}
int Canvas::penWidth() const {
    return width_;
}
QPoint Canvas::penPos() const {
    return pos_;
}
void Canvas::setPenColor(QColor color) {
    color_ = color;
}
void Canvas::setPenWidth(int width) {
    width_ = std::max(width, 1);
}
void Canvas::moveTo(int x, int y) {
    pos_ = QPoint(x, y);
}

QRect Canvas::lineTo(int x, int y) {
    const QPoint from = pos_;
    const QPoint to(x, y);
    if (picture_->isEmpty()) {
        pos_ = to;
        return {};
    }
    // This may decode and throw, so the pen position changes only afterwards.
    QImage& pixels = picture_->ownPixels();
    pos_ = to;

    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The pen's colour replaces the pixels it covers, whatever its alpha.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QColor opaque = color_;
    opaque.setAlpha(255);
    painter.setPen(QPen(opaque, width_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(from, to);

    // Half the pen plus a 2-pixel margin: width 5 reaches 4 pixels.
    const int reach = width_ / 2 + 2;
    return QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach) & pixels.rect();
}

} // namespace pictures
