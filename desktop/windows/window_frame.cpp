#include "desktop/window_frame.h"
#include "desktop/windows/visible_frame.h"

#include <utility>

#include <windows.h>

#include <dwmapi.h>

namespace desktop {

namespace {

QRect fromRect(const RECT& rect) {
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

} // namespace

// Windows frames a window as soon as it exists, and Qt reads the frame's size from the system
// then: creating the native window is the whole request.
FrameRequest requestFrameExtents(QWidget* window) {
    window->winId();
    return FrameRequest::Asked;
}

// The outer size is the frame the learner sees: the desktop window manager's bounds of it where
// it tells them, else the window's rectangle (Qt's own frame margins subtract the invisible
// resize borders even from a window of fixed size; under Wine they come out negative).
std::optional<QMargins> requestedFrameExtents(QWidget* window) {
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
    return visibleFrame(fromRect(outer), visibleBounds,
                        QRect(clientTopLeft.x, clientTopLeft.y, client.right, client.bottom));
}

// The frame is known before the window is shown, so there is nothing to watch for.
FrameWatch::FrameWatch(QWidget* window,
                       std::function<bool(const QMargins&, FrameSource, const QPoint&)> changed)
    : window_(window), changed_(std::move(changed)) {}

FrameWatch::~FrameWatch() = default;

void FrameWatch::stop() {}

bool FrameWatch::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

} // namespace desktop
