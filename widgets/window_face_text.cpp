#include "widgets/window_face_text.h"

#include "widgets/window_face.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QStyleFactory>

#include <cmath>

namespace widgets {

namespace {

// The carried window face is strikes only, whatever the font database says of it: Qt's FreeType
// database on Windows files every font it is given as smoothly scalable.
bool isWindowFace(const QFont& font) {
    return QFontInfo(font).family() == QLatin1String(windowFaceFamily);
}

} // namespace

void drawInWindowFace(QPainter& painter, const QRect& area,
                      const std::function<void(QPainter&)>& draw) {
    const QPaintDevice* device = painter.device();
    if (device->devicePixelRatio() == 1.0 || !isWindowFace(painter.font())) {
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
