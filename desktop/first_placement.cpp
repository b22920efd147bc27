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

QPoint FirstPlacement::inDevicePixels(const QPoint& deviceIndependent) const {
    return {toDevice(deviceIndependent.x(), ratio_), toDevice(deviceIndependent.y(), ratio_)};
}

bool FirstPlacement::isFrame(const QMargins& frame) {
    return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

bool FirstPlacement::near(const QPoint& a, const QPoint& b) {
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

QPoint FirstPlacement::centredClient(const QMargins& frame) const {
    // The window is centred with its frame; adding the left and top margins leads from the outer
    // corner to the client area's corner.
    return centredTopLeft(screen_, client_.grownBy(frame)) + QPoint(frame.left(), frame.top());
}

bool FirstPlacement::standsCentred(const QMargins& frame, const QPoint& clientTopLeft) const {
    // Where the program can put it: in whole device-independent pixels.
    const QPoint off = clientTopLeft - inDevicePixels(deviceIndependent(centredClient(frame)));
    const int slack = ratio_ > 1 ? 1 : 0;
    return std::abs(off.x()) <= slack && std::abs(off.y()) <= slack;
}

bool FirstPlacement::standsAsAsked(const QMargins& frame, const QPoint& clientTopLeft) const {
    // Some put the frame's corner at the place asked for the client area (Enlightenment, pekwm).
    return near(clientTopLeft, shownAt_) ||
           clientTopLeft - shownAt_ == QPoint(frame.left(), frame.top());
}

QPoint FirstPlacement::whenShown(std::optional<QMargins> frame) {
    if (frame && isFrame(*frame))
        told_ = frame;
    const QPoint topLeft = deviceIndependent(centredClient(told_.value_or(QMargins())));
    shownAt_ = inDevicePixels(topLeft);
    return topLeft;
}

std::optional<QPoint> FirstPlacement::whenFrameKnown(const QMargins& frame,
                                                     const QPoint& clientTopLeft) {
    if (settled_ || !isFrame(frame))
        return std::nullopt;
    if (move_) {
        if (!answersMove(clientTopLeft))
            return std::nullopt;
        if (frame == move_->frame)
            return whenMoved(clientTopLeft);
        // The move was reckoned with a passing frame (AfterStep maps a window in a half-built
        // one): reckoned anew with the frame as it stands.
        move_.reset();
    } else if (judged_) {
        if (frame == judged_->frame)
            return std::nullopt;
        // Moved since by the learner or the window manager: it stays there. A window manager that
        // grows the frame around it keeps the frame's corner (Enlightenment), not the window's.
        const QPoint grown(frame.left() - judged_->frame.left(),
                           frame.top() - judged_->frame.top());
        if (!near(clientTopLeft, judged_->at) && clientTopLeft - judged_->at != grown) {
            settled_ = true;
            return std::nullopt;
        }
    } else if (told_ && (frame == *told_ || !standsAsAsked(frame, clientTopLeft))) {
        // Drawn as told, or placed by the window manager's own rule: it stays there.
        judged_ = Judged{frame, clientTopLeft};
        return std::nullopt;
    }
    if (moves_ >= maxMoves) {
        settled_ = true;
        return std::nullopt;
    }
    if (standsCentred(frame, clientTopLeft)) {
        judged_ = Judged{frame, clientTopLeft};
        return std::nullopt;
    }
    ++moves_;
    move_ = Move{clientTopLeft, {}, frame};
    return moveTo(centredClient(frame));
}

QPoint FirstPlacement::moveTo(const QPoint& devicePixels) {
    const QPoint target = deviceIndependent(devicePixels);
    move_->asked = inDevicePixels(target);
    return target;
}

bool FirstPlacement::answersMove(const QPoint& clientTopLeft) const {
    // A window manager puts the window where asked, shifted by its frame's top-left (pekwm puts
    // its frame's corner there) or by its frame's side border at most (Window Maker: its X
    // border); a report of another place came before the move was handled (fluxbox).
    const QPoint shift = clientTopLeft - move_->asked;
    const QMargins& frame = move_->frame;
    return clientTopLeft != move_->from &&
           (shift == QPoint(frame.left(), frame.top()) ||
            (std::abs(shift.x()) <= frame.left() && std::abs(shift.y()) <= frame.left()));
}

std::optional<QPoint> FirstPlacement::whenMoved(const QPoint& clientTopLeft) {
    const QPoint shift = clientTopLeft - move_->asked;
    judged_ = Judged{move_->frame, clientTopLeft};
    if (shift.isNull() || followedUp_) {
        move_.reset();
        return std::nullopt;
    }
    followedUp_ = true;
    move_->from = clientTopLeft;
    return moveTo(move_->asked - shift);
}

} // namespace desktop
