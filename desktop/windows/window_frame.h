#pragma once

#include <QMargins>
#include <QWidget>

#include <optional>

namespace desktop {

// The frame a learner sees around the window's client area, in device pixels: the desktop window
// manager's bounds of it where it tells them, else the window's rectangle. Creates the native
// window if it does not exist yet; Windows frames a window as soon as it exists. Nothing when
// the system cannot tell the window's rectangles.
std::optional<QMargins> visibleFrameOf(QWidget* window);

} // namespace desktop
