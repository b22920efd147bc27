#pragma once

#include <QObject>
#include <QWidget>

namespace desktop {

// Centres a window on the primary screen by its outer size, the frame a learner sees, when it is
// first shown. Windows has framed the window by then, so the place is right at once and the
// window is never moved afterwards.
class ScreenCentring : public QObject {
public:
    explicit ScreenCentring(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

} // namespace desktop
