/*
 * Draws a label's text twice for a bold look and reports a size to match. Measuring and drawing
 * both start from the label's font with bold cleared.
 */
#include "widgets/synthetic_bold_label.h"

#include "widgets/window_face_text.h"

#include <QPainter>

namespace widgets {

// Five characters with a regular advance of 30 take 30 + 5 + 1 = 36 pixels.
int syntheticBoldWidth(const QFontMetrics& regular, const QString& text) {
    return regular.horizontalAdvance(text) + static_cast<int>(text.size()) + 1;
}

SyntheticBoldLabel::SyntheticBoldLabel(QWidget* parent) : QLabel(parent) {}

QFont SyntheticBoldLabel::impressionFont() const {
    QFont face = font();
    face.setBold(false);
    face.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return face;
}

int SyntheticBoldLabel::textWidth() const {
    // Not impressionFont(): its letter spacing would count the extra pixel per character twice.
    QFont regular = font();
    regular.setBold(false);
    return syntheticBoldWidth(QFontMetrics(regular), text());
}

QSize SyntheticBoldLabel::sizeHint() const {
    return {textWidth(), QFontMetrics(impressionFont()).height()};
}

QSize SyntheticBoldLabel::minimumSizeHint() const {
    return sizeHint();
}

void SyntheticBoldLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Font and pen are set before drawInWindowFace, which copies them to any substitute painter;
    // the lambda must therefore draw on the painter it is handed.
    painter.setFont(impressionFont());
    painter.setPen(palette().color(foregroundRole()));
    const auto impressions = [this](QPainter& onto) {
        const QRect area = contentsRect();
        onto.drawText(area, static_cast<int>(alignment()), text());
        onto.drawText(area.translated(1, 0), static_cast<int>(alignment()), text());
    };
    drawInWindowFace(painter, rect(), impressions);
}

} // namespace widgets
