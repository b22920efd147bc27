#pragma once

#include <QString>
#include <QtMessageHandler>

#include <vector>

namespace desktop {

// The one line printed when the trainer is started where no graphical desktop is reachable.
extern const char* const noDesktopMessage;

// Qt ends a start without a usable display with abort(): a core dump after a hint about
// reinstalling. While a DesktopCheck lives, that failure instead prints noDesktopMessage and
// ends the program with exit code 1. The platform's other messages are held back meanwhile and
// passed on when the check ends, so a start that succeeds says what it always said.
class DesktopCheck {
public:
    DesktopCheck();
    ~DesktopCheck();
    DesktopCheck(const DesktopCheck&) = delete;
    DesktopCheck& operator=(const DesktopCheck&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
};

} // namespace desktop
