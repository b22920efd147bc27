#pragma once

#include <QObject>
#include <QWidget>

namespace desktop {

// How a window is taken back out of a state it was put in.
enum class StateRestore {
    InPlace,     // setting the normal state is enough
    ByRemapping, // the display system keeps the state it last told the window until the window
                 // is mapped anew: it is hidden and shown again
};

// Keeps a fixed-size window out of the maximised and full-screen states, which it cannot fill:
// when a window manager or a title bar puts it there all the same, it is set back to its normal
// state at once, once. A compositor that insists (cage, phoc: every window maximised) would answer
// each request with the state again; the window then lives with it, its content as it is.
class NormalStateKeeper : public QObject {
public:
    NormalStateKeeper(QWidget* window, StateRestore restore);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    StateRestore restore_;
};

} // namespace desktop
