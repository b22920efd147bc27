#pragma once

#include <QPainter>
#include <QProxyStyle>
#include <QRect>

#include <functional>

namespace widgets {

// Runs `draw`, which paints text in the painter's font over the part `area` of a widget.
// A bitmap strike has one size in device pixels, and Qt draws it at that size whatever the
// device pixel ratio: at ratio 2 the glyphs come out half size on doubled advances, or in
// another strike. So text in the window's own face, strikes only, is drawn at ratio 1 and put on
// the device without smoothing, every pixel of each glyph repeated. Other faces and ratio 1 draw
// directly.
void drawInWindowFace(QPainter& painter, const QRect& area,
                      const std::function<void(QPainter&)>& draw);

// Draws the texts of plain labels by drawInWindowFace, everything else as the application's
// style does.
class WindowFaceStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit WindowFaceStyle(QObject* parent);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

} // namespace widgets
