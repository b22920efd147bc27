#pragma once

#include <QString>
#include <QtMessageHandler>

#include <vector>

namespace desktop {

// Qt ends a start whose platform cannot start with abort(): a core dump after a hint about
// reinstalling. While a DesktopCheck lives, that failure instead prints one line and ends the
// program with exit code 1: that no desktop is reachable where neither an X server nor a Wayland
// compositor answers, else that the platform chosen cannot start. The platform's other messages
// are held back meanwhile and passed on when the check ends, so a start that succeeds says what
// it always said; Qt's complaints that it cannot make a runtime folder where the session setup
// gave it none on purpose are left out, and a start that is refused says only its one line.
class DesktopCheck {
public:
    DesktopCheck();
    ~DesktopCheck();
    DesktopCheck(const DesktopCheck&) = delete;
    DesktopCheck& operator=(const DesktopCheck&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
};

// Once the application object exists, while the check lives: ends the program with its line where
// the platform offers no screen, or a screen of 8 bits per pixel or less with no pixel format Qt
// can draw a window in (an X screen of 8 bits).
void requireDrawableScreen();

} // namespace desktop
