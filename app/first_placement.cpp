/*
 * Computes where a window's client area must go for the window to stand centred together with its
 * frame. whenShown() gives the first position, and whenFrameKnown() may correct it once if no
 * usable frame was known by then.
 */
#include "app/first_placement.h"

#include "app/window_placement.h"

namespace app {

FirstPlacement::FirstPlacement(const QRect& screen, const QSize& client)
    : screen_(screen), client_(client) {}

bool FirstPlacement::isFrame(const QMargins& frame) {
    return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

QPoint FirstPlacement::centredClient(const QMargins& frame) const {
    return centredTopLeft(screen_, client_.grownBy(frame)) + QPoint(frame.left(), frame.top());
}

QPoint FirstPlacement::whenShown(std::optional<QMargins> frame) {
    if (frame && isFrame(*frame)) {
        frameUsed_ = *frame;
        settled_ = true;
    }
    placed_ = centredClient(frameUsed_);
    return placed_;
}

std::optional<QPoint> FirstPlacement::whenFrameKnown(const QMargins& frame,
                                                     const QPoint& clientTopLeft) {
    if (settled_ || !isFrame(frame))
        return std::nullopt;
    // The first usable frame settles the matter, even if the window then stays where it is.
    settled_ = true;
    // A window manager keeps either the client area or the frame's corner where it was put.
    const QPoint frameKept = placed_ + QPoint(frame.left(), frame.top());
    // A client area found elsewhere has been moved since, so it is left alone. Placed at (100, 80)
    // with a frame of 4 left and 24 on top, it counts as unmoved at (100, 80) or (104, 104).
    if (frame == frameUsed_ || (clientTopLeft != placed_ && clientTopLeft != frameKept))
        return std::nullopt;
    frameUsed_ = frame;
    placed_ = centredClient(frame);
    return placed_;
}

} // namespace app
