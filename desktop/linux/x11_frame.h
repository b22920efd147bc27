#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <xcb/xcb.h>

namespace desktop {

// Frames and positions here are the X server's device pixels.

// What the window manager announces of its frames, from its EWMH _NET_SUPPORTED, read once.
struct FrameOffer {
    bool asked = false;       // an EWMH window manager runs: it was asked for the frame
    bool listed = false;      // it lists _NET_REQUEST_FRAME_EXTENTS
    bool extentsTold = false; // it sets _NET_FRAME_EXTENTS on the windows it frames
};

// How the window asks for its place before it is first mapped.
enum class PlaceRequest {
    Hinted,  // a position in its size hints (static gravity: the client area's place)
    Offered, // the window stands there, with no position in its hints: the window manager may
             // take that place or use a placement of its own
    Left,    // nothing: the window manager places it
};

// A window manager that lists the frame request, and one that tells no frame, place a window
// where it asks. One that tells its frames only after mapping, without listing the request, may
// place windows itself by them (kwin centres them by their outer size): it is offered the place.
// One that answers the request without listing it keeps to its own placement (i3 floats the
// window by its rule, and takes any place it is given for its frame's corner): it is left to it.
PlaceRequest placeRequestFor(const FrameOffer& offer, bool answered);

// Asks the window manager which frame a top-level window that is not yet shown will get (EWMH
// _NET_REQUEST_FRAME_EXTENTS), so that the answer is there by the time the window is shown. It is
// asked wherever an EWMH window manager runs: some answer without listing the request (i3).
FrameOffer requestFrameExtents(QWidget* window);

// The answer to that request, waiting for it a tenth of a second at most. Nothing when it did
// not come; no margins when the window manager draws no frame.
std::optional<QMargins> requestedFrameExtents(QWidget* window);

// Puts a top-level window that is not yet mapped at `topLeft` (device pixels) without telling the
// window manager a place of its own (no position in WM_NORMAL_HINTS): one that takes the window's
// own place takes it, one with a placement of its own (kwin's centring) keeps to that.
void offerPlace(QWidget* window, const QPoint& topLeft);

// Hands the frame and the client area's top-left on the screen to `changed` each time the window
// manager has placed the window in its frame, as it shows by mapping the window, by a synthetic
// ConfigureNotify (ICCCM) or by moving or mapping the frame window, for as long as `changed`
// returns true. The frame is the one the window manager sets on the window (EWMH
// _NET_FRAME_EXTENTS) where `extentsTold`, as last set, or else the frame window it put around the
// window, read once the window is viewable in it (AfterStep maps the window before its frame is
// built). Watches nothing without an X display.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget* window, bool extentsTold,
               std::function<bool(const QMargins&, const QPoint&)> changed);
    ~FrameWatch() override;

    // After the program moved the window: what the window manager reported before it handled
    // the move is passed over.
    void moved();

    // The border a window manager that puts no frame around the window gave the window itself
    // (dwm), device pixels: X places a window by its border's corner, not its client area's.
    int ownBorder() const { return ownBorder_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool stale(const xcb_generic_event_t* event) const;
    void report();
    void stop();

    QWidget* window_;
    std::function<bool(const QMargins&, const QPoint&)> changed_;
    bool watching_ = false;
    bool extentsTold_;
    bool mapped_ = false;
    bool unframed_ = false; // no frame window around it
    int ownBorder_ = 0;
    std::optional<QMargins> extents_;
    std::uint32_t frameWindow_ = 0;   // the window manager's, once watched
    std::optional<unsigned> movedAt_; // the request that followed the move
};

} // namespace desktop
