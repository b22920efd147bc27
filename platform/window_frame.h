#pragma once

#include <QMargins>
#include <QWindow>
#include <optional>

namespace platform {

// The frame the window manager will put around a window that is created but not yet shown
// (EWMH _NET_REQUEST_FRAME_EXTENTS). Nothing when not on X11, when no window manager
// answers within a tenth of a second, or when it draws no frame.
std::optional<QMargins> frameExtentsBeforeShowing(QWindow* window);

} // namespace platform
