#pragma once

#include <QString>

namespace widgets {

// Shows an application-modal box with a stop icon, the text and OK; returns when it is closed.
using StopBox = void (*)(const QString& title, const QString& text);

// The box the error box is shown in from now on. Until the desktop chooses the system's own, it
// is Qt's message box.
void useStopBox(StopBox box);

// Shows the title and text in the box chosen.
void showStopBox(const QString& title, const QString& text);

} // namespace widgets
