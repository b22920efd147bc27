#pragma once

#include "input_script.h"

#include <QWindow>

namespace monkey {

// Hands the event to the window as the window system would: through Qt's double-click
// detection, hit-testing and implicit grab, with the buttons held and the event's own
// timestamp; then lets Qt repaint, as it does when no input is waiting.
void deliver(QWindow* window, const InputEvent& input);

} // namespace monkey
