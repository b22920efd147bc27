#pragma once

#include <QFrame>
#include <QString>

namespace widgets {

// A panel with a raised outer and a lowered inner bevel, each one pixel wide, and a caption
// centred on its face.
class BevelPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit BevelPanel(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace widgets
