#include "desktop/window_frame.h"

#include <QWindow>
#include <cmath>
#include <utility>

namespace desktop {

// Windows frames a window as soon as it exists, and Qt reads the frame's size from the system
// then: creating the native window is the whole request.
FrameRequest requestFrameExtents(QWidget* window) {
    window->winId();
    return FrameRequest::Asked;
}

std::optional<QMargins> requestedFrameExtents(QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (!handle)
        return std::nullopt;
    const QMargins frame = handle->frameMargins();
    const qreal ratio = handle->devicePixelRatio();
    const auto device = [ratio](int pixels) {
        return static_cast<int>(std::lround(pixels * ratio));
    };
    return QMargins(device(frame.left()), device(frame.top()), device(frame.right()),
                    device(frame.bottom()));
}

// The frame is known before the window is shown, so there is nothing to watch for.
FrameExtentsWatch::FrameExtentsWatch(QWidget* window,
                                     std::function<bool(const QMargins&, const QPoint&)> changed)
    : window_(window), changed_(std::move(changed)) {}

FrameExtentsWatch::~FrameExtentsWatch() = default;

void FrameExtentsWatch::stop() {}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

} // namespace desktop
