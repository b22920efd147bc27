#pragma once

#include <QString>

namespace desktop {

// Windows' own message box with the stop icon and OK, modal for the whole program (every window
// of the thread is disabled while it shows); returns when it is closed.
void showSystemStopBox(const QString& title, const QString& text);

} // namespace desktop
