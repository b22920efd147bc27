#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QString>

namespace widgets {

// Width of text drawn in synthetic bold: the regular advance, one pixel more per character,
// and one for the second impression.
int syntheticBoldWidth(const QFontMetrics& regular, const QString& text);

// A label drawn bold the classic synthetic way: the regular face drawn twice, one pixel
// apart, every advance one pixel wider. The window's bitmap face has no bold strike, and
// this gives each bold label exactly the width the layout was made for.
class SyntheticBoldLabel : public QLabel {
    Q_OBJECT

public:
    explicit SyntheticBoldLabel(QWidget* parent = nullptr);

    // The font both impressions are drawn with: the label's face, regular, one pixel of
    // extra advance per character.
    QFont impressionFont() const;
    int textWidth() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace widgets
