#pragma once

#include <QObject>
#include <QWidget>

namespace desktop {

// Keeps a fixed-size window out of the maximised and full-screen states, which it cannot fill:
// when a window manager or a title bar puts it there all the same, it is set back to its normal
// state at once. On Wayland a maximised state whose size the window does not take is a protocol
// error at the window's next frame, which ends the program.
class NormalStateKeeper : public QObject {
public:
    explicit NormalStateKeeper(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

} // namespace desktop
