/*
 * Decides where the window's client area goes at first show and whether it is corrected
 * afterwards. whenShown comes first and records who places the window; a frame known by then
 * settles the matter at once. Otherwise each whenFrameKnown call either finds the window centred,
 * asks for a move, or, with a move pending, hands the reported place to whenMoved, which settles
 * it. The sums are done in device pixels and converted only for the result.
 */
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
    // The window is centred with its frame; adding the left and top margins leads from the outer
    // corner to the client area's corner.
    return centredTopLeft(screen_, client_.grownBy(frame)) + QPoint(frame.left(), frame.top());
}

bool FirstPlacement::standsCentred(const QMargins& frame, FrameSource source,
                                   const QPoint& clientTopLeft) const {
    const QPoint off = clientTopLeft - centredClient(frame);
    // A window manager that centred by its own rule may be off by the frame's total width or
    // height: margins of 4 left and 4 right allow 8 pixels across. In the other cases 1 pixel
    // covers rounding.
    const bool ownRule = placer_ == FirstPlacer::WindowManager && source == FrameSource::WindowTree;
    return std::abs(off.x()) <= (ownRule ? frame.left() + frame.right() : 1) &&
           std::abs(off.y()) <= (ownRule ? frame.top() + frame.bottom() : 1);
}

std::optional<QPoint> FirstPlacement::whenShown(std::optional<QMargins> frame, FirstPlacer placer) {
    placer_ = placer;
    if (frame && isFrame(*frame)) {
        settled_ = true;
        return deviceIndependent(centredClient(*frame));
    }
    // Nothing is settled here, so whenFrameKnown can still correct the place later.
    if (placer_ == FirstPlacer::WindowManager)
        return std::nullopt;
    return deviceIndependent(centredClient(QMargins()));
}

std::optional<QPoint> FirstPlacement::whenFrameKnown(const QMargins& frame, FrameSource source,
                                                     const QPoint& clientTopLeft) {
    if (settled_)
        return std::nullopt;
    // Tested before the new frame is looked at: while a move is pending, the frame stored with it
    // is the one that counts.
    if (move_)
        return whenMoved(clientTopLeft);
    if (!isFrame(frame))
        return std::nullopt;
    if (standsCentred(frame, source, clientTopLeft)) {
        settled_ = true;
        return std::nullopt;
    }
    move_ = Move{clientTopLeft, {}, frame};
    return moveTo(centredClient(frame));
}

QPoint FirstPlacement::moveTo(const QPoint& devicePixels) {
    const QPoint target = deviceIndependent(devicePixels);
    // Keeps the place as it comes back after rounding, not the one wished for. At ratio 1.5,
    // device pixel 100 becomes 67 and is asked for as 101; comparing with 100 would show a shift
    // that is only rounding.
    move_->asked = QPoint(toDevice(target.x(), ratio_), toDevice(target.y(), ratio_));
    return target;
}

std::optional<QPoint> FirstPlacement::whenMoved(const QPoint& clientTopLeft) {
    // A report of the place from before the move was handled.
    if (clientTopLeft == move_->from)
        return std::nullopt;
    // Set before the second request goes out, so that request is the last one however it is
    // carried out.
    settled_ = true;
    const QPoint shift = clientTopLeft - move_->asked;
    const QMargins& frame = move_->frame;
    // Further off than the frame's size, the window was placed elsewhere on purpose.
    if (shift.isNull() || std::abs(shift.x()) > frame.left() + frame.right() ||
        std::abs(shift.y()) > frame.top() + frame.bottom())
        return std::nullopt;
    // Asked for 100 and reported at 103, the window is 3 too far, so 97 is asked for this time.
    return moveTo(move_->asked - shift);
}

} // namespace desktop
