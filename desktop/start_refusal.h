#pragma once

#include <QString>

#include <string>

namespace desktop {

// What the system can refuse the trainer at its start, each said in one line of its own.
enum class Refusal {
    Desktop,  // no graphical desktop is reachable
    Platform, // a desktop is reachable, but the Qt platform chosen for it cannot start
    Screen,   // the platform started and offers no screen
    Drawing,  // the screen has no pixel format Qt can draw a window in
    Thread,   // the system gives the process no further thread
    Memory,   // the system gives the process no further memory
};

// The line that says what was refused; `detail` is the platform's name (Platform, Screen) or the
// screen's bits per pixel (Drawing).
std::string refusalMessage(Refusal refusal, const std::string& detail = {});

// Prints the refusal's line on standard error and ends the program with exit code 1.
[[noreturn]] void endRefused(Refusal refusal, const std::string& detail = {});

// From here to the end of the program a thread that Qt cannot start, or memory that cannot be
// had where no handler catches the failure, ends the program with its line, instead of a wait
// for that thread that never ends or an abort. Call it before the application object exists.
void watchForRefusals();

// Whether Qt reported here that the system refused it a thread.
bool isThreadRefusal(const QString& message);

// Whether a window on the primary screen can be drawn on: tried on a window of one pixel that is
// never shown. Needs the application object.
bool windowsCanBeDrawn();

} // namespace desktop
