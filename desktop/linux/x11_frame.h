#pragma once

#include "desktop/first_placement.h"

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QWidget>
#include <functional>
#include <optional>

namespace desktop {

// Frames and positions here are the X server's device pixels.

enum class FrameRequest {
    Asked,       // the window manager answers before the window is shown
    NotAnswered, // a window manager runs that announces the EWMH without this request
    NoAnswerer,  // no X display (native Wayland), or no window manager that announces the EWMH
};

// What became of the request, and whether the window manager announces that it tells the frames
// it puts around windows; both read from its EWMH _NET_SUPPORTED, once.
struct FrameOffer {
    FrameRequest request = FrameRequest::NoAnswerer;
    bool extentsTold = false; // it sets _NET_FRAME_EXTENTS on the windows it frames
};

// Asks the window manager which frame a top-level window that is not yet shown will get (EWMH
// _NET_REQUEST_FRAME_EXTENTS), where it says it answers, so that the answer is there by the time
// the window is shown.
FrameOffer requestFrameExtents(QWidget* window);

// The answer to that request, waiting for it a tenth of a second at most. Nothing when it did
// not come; no margins when the window manager draws no frame.
std::optional<QMargins> requestedFrameExtents(QWidget* window);

// Hands the frame and the client area's top-left on the screen to `changed` each time the window
// manager has placed the window in its frame, as it shows by mapping the window or by a synthetic
// ConfigureNotify (ICCCM), for as long as `changed` returns true. The frame is the one the window
// manager sets on the window (EWMH _NET_FRAME_EXTENTS) where `extentsTold`, or else the frame
// window it put around the window. Watches nothing without an X display.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget* window, bool extentsTold,
               std::function<bool(const QMargins&, FrameSource, const QPoint&)> changed);
    ~FrameWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void stop();

    QWidget* window_;
    std::function<bool(const QMargins&, FrameSource, const QPoint&)> changed_;
    bool watching_ = false;
    bool extentsTold_;
    std::optional<QMargins> extents_;
};

} // namespace desktop
