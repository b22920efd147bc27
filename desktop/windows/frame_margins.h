#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

namespace desktop {

// The frame a learner sees around the client area, worked out from the window's rectangles, in
// device pixels. Windows 10 and 11 count invisible resize borders into a window's rectangle
// (left, right and bottom, none at the top); the desktop window manager tells the visible
// frame's bounds apart. Without its answer (older Windows, Wine) the window's rectangle is the
// visible frame.
QMargins frameMargins(const QRect& windowRect, const std::optional<QRect>& visibleBounds,
                      const QRect& clientOnScreen);

} // namespace desktop
