#pragma once

#include <QMargins>
#include <QWidget>
#include <optional>

namespace platform {

// Asks the window manager which frame it will put around a top-level window that is not yet
// shown (EWMH _NET_REQUEST_FRAME_EXTENTS), so that the answer is there by the time the window
// is shown. Returns whether it asked: not on X11, nor when no window manager says it answers.
bool requestFrameExtents(QWidget* window);

// The answer to that request, waiting for it a tenth of a second at most. Nothing when it did
// not come or the window manager draws no frame.
std::optional<QMargins> requestedFrameExtents(QWidget* window);

} // namespace platform
