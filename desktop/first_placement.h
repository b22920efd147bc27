#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace desktop {

// Where the window's client area goes when the window is first shown, and the one correction
// after it. A window manager tells the frame it puts around the window either before the window
// is mapped (when asked) or only after; until it is known, the client area alone is centred, so
// the window is never centred on a frame smaller than itself. Once the frame is known the window
// is centred by its outer size, unless it has moved further from where it was put than framing
// moves a window: then the learner or the window manager has placed it and it stays. After that the
// placement is settled for good.
//
// The screen, the client area and the results are Qt's device-independent pixels; frames and the
// client area's place on the screen come as the window system tells them, in device pixels. At a
// device pixel ratio r the window is centred in device pixels and the client area's top-left is
// then divided by r and rounded to the nearest pixel, halves away from zero: at most half a
// device-independent pixel off centre.
class FirstPlacement {
public:
    FirstPlacement(const QRect& screen, const QSize& client, qreal devicePixelRatio = 1);

    // The client area's top-left when the window is shown; `frame` is the window manager's
    // answer given before mapping, if any.
    QPoint whenShown(std::optional<QMargins> frame);

    // The frame the window manager has set after mapping, while the client area stands at
    // `clientTopLeft` (device pixels): where the client area must move to, if anywhere.
    std::optional<QPoint> whenFrameKnown(const QMargins& frame, const QPoint& clientTopLeft);

    // True once no frame reported later can move the window any more.
    bool settled() const { return settled_; }

private:
    static bool isFrame(const QMargins& frame);
    QPoint centredClient(const QMargins& frame) const;
    QPoint deviceIndependent(const QPoint& devicePixels) const;

    qreal ratio_;
    QRect screen_; // device pixels from here on
    QSize client_;
    QMargins frameUsed_;
    QPoint placed_;
    bool settled_ = false;
};

} // namespace desktop
