#include "desktop/windows/window_frame.h"
#include "desktop/windows/frame_margins.h"

#include <windows.h>

#include <dwmapi.h>

namespace desktop {

namespace {

QRect fromRect(const RECT& rect) {
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

} // namespace

// Qt's own frame margins are no help here: they subtract the invisible resize borders even from a
// window of fixed size, and under Wine they come out negative.
std::optional<QMargins> visibleFrameOf(QWidget* window) {
    const auto handle = reinterpret_cast<HWND>(window->winId());
    RECT outer;
    RECT client;
    POINT clientTopLeft{0, 0};
    if (!GetWindowRect(handle, &outer) || !GetClientRect(handle, &client) ||
        !ClientToScreen(handle, &clientTopLeft))
        return std::nullopt;
    RECT bounds;
    std::optional<QRect> visibleBounds;
    if (SUCCEEDED(
            DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &bounds, sizeof bounds)))
        visibleBounds = fromRect(bounds);
    return frameMargins(fromRect(outer), visibleBounds,
                        QRect(clientTopLeft.x, clientTopLeft.y, client.right, client.bottom));
}

} // namespace desktop
