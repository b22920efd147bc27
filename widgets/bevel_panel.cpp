/*
 * Paints a captioned double bevel and schedules a repaint whenever the caption is set.
 */
#include "widgets/bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace widgets {

BevelPanel::BevelPanel(QWidget* parent) : QFrame(parent) {}

QString BevelPanel::caption() const {
    return caption_;
}

void BevelPanel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
    // Inset by one pixel so it lies inside the raised edge: a 100 by 40 panel gets a 98 by 38
    // inner one.
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), true, 1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

} // namespace widgets
