#include "desktop/first_placement.h"

#include "desktop/window_placement.h"

#include <cmath>
#include <cstdlib>

namespace desktop {

namespace {

int toDevice(int pixels, qreal ratio) {
    return static_cast<int>(std::lround(pixels * ratio));
}

} // namespace

FirstPlacement::FirstPlacement(const QRect& screen, const QSize& client, qreal devicePixelRatio)
    : ratio_(devicePixelRatio),
      screen_(toDevice(screen.x(), ratio_), toDevice(screen.y(), ratio_),
              toDevice(screen.width(), ratio_), toDevice(screen.height(), ratio_)),
      client_(toDevice(client.width(), ratio_), toDevice(client.height(), ratio_)) {}

QPoint FirstPlacement::deviceIndependent(const QPoint& devicePixels) const {
    return {static_cast<int>(std::lround(devicePixels.x() / ratio_)),
            static_cast<int>(std::lround(devicePixels.y() / ratio_))};
}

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
    return deviceIndependent(placed_);
}

std::optional<QPoint> FirstPlacement::whenFrameKnown(const QMargins& frame,
                                                     const QPoint& clientTopLeft) {
    if (settled_ || !isFrame(frame))
        return std::nullopt;
    settled_ = true;
    // Framing the window moves its client area by less than the frame's size, wherever the window
    // manager keeps it: the client area where it was put, the frame's corner there, or a pixel off.
    const QPoint shift = clientTopLeft - placed_;
    const bool moved = std::abs(shift.x()) > frame.left() + frame.right() ||
                       std::abs(shift.y()) > frame.top() + frame.bottom();
    if (frame == frameUsed_ || moved)
        return std::nullopt;
    frameUsed_ = frame;
    placed_ = centredClient(frame);
    return deviceIndependent(placed_);
}

} // namespace desktop
