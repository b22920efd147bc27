#include "desktop/window_frame.h"

#include <utility>

#include <windows.h>

namespace desktop {

// Windows frames a window as soon as it exists, and Qt reads the frame's size from the system
// then: creating the native window is the whole request.
FrameRequest requestFrameExtents(QWidget* window) {
    window->winId();
    return FrameRequest::Asked;
}

// The outer size is the window's rectangle as Windows has it, the frame in which it is centred,
// moved and told to other programs (on Windows 10 and later with the shadow's invisible borders,
// which Qt's frame margins leave out).
std::optional<QMargins> requestedFrameExtents(QWidget* window) {
    const auto handle = reinterpret_cast<HWND>(window->winId());
    RECT outer;
    RECT client;
    POINT clientTopLeft{0, 0};
    if (!GetWindowRect(handle, &outer) || !GetClientRect(handle, &client) ||
        !ClientToScreen(handle, &clientTopLeft))
        return std::nullopt;
    return QMargins(clientTopLeft.x - outer.left, clientTopLeft.y - outer.top,
                    outer.right - (clientTopLeft.x + client.right),
                    outer.bottom - (clientTopLeft.y + client.bottom));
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
