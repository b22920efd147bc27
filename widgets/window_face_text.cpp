#include "widgets/window_face_text.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QStyleFactory>

#include <cmath>

namespace widgets {

namespace {

bool isBitmapFace(const QFont& font) {
    const QFontInfo face(font);
    return !QFontDatabase::isSmoothlyScalable(face.family(), face.styleName());
}

} // namespace

void drawInWindowFace(QPainter& painter, const QRect& area,
                      const std::function<void(QPainter&)>& draw) {
    const QPaintDevice* device = painter.device();
    if (device->devicePixelRatio() == 1.0 || !isBitmapFace(painter.font())) {
        draw(painter);
        return;
    }
    constexpr double inchesPerMetre = 1 / 0.0254;
    QImage ink(area.size(), QImage::Format_ARGB32_Premultiplied);
    // Fonts given in points must come out at the same pixel size as on the device.
    ink.setDotsPerMeterX(int(std::lround(device->logicalDpiX() * inchesPerMetre)));
    ink.setDotsPerMeterY(int(std::lround(device->logicalDpiY() * inchesPerMetre)));
    ink.fill(Qt::transparent);
    {
        QPainter onInk(&ink);
        onInk.setFont(painter.font());
        onInk.setPen(painter.pen());
        onInk.translate(-area.topLeft());
        draw(onInk);
    }
    const auto hints = painter.renderHints();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area.topLeft(), ink);
    painter.setRenderHints(hints);
}

WindowFaceStyle::WindowFaceStyle(QObject* parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(parent);
}

void WindowFaceStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                   const QPalette& palette, bool enabled, const QString& text,
                                   QPalette::ColorRole textRole) const {
    drawInWindowFace(*painter, rect, [&](QPainter& onto) {
        QProxyStyle::drawItemText(&onto, rect, flags, palette, enabled, text, textRole);
    });
}

} // namespace widgets
