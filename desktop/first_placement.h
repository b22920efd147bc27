#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace desktop {

// Where the window's client area goes before the window is first mapped, and the corrections
// after it. A window manager tells the frame it puts around the window either before the window
// is mapped (when asked), only after, or not at all. Before mapping the client area is placed
// centred by the frame told, or by the client area alone where none is told: the first frame a
// learner sees is then within its frame's size of the centre. Each time the window manager has
// placed the window in its frame, the window is judged by that frame; one that does not stand
// centred by its outer size is moved there:
// - a frame told before mapping and drawn so leaves the window where the window manager put it,
//   as asked or by its own rule (i3 centres a rectangle taller than its frame); so does a window
//   it placed elsewhere than asked. One told and another drawn (mutter at 200 %: 100 px told, 74
//   drawn; Enlightenment: none told, 23 drawn) is corrected;
// - a frame that changes after the window was judged (awesome tells none, then its title bar) is
//   judged anew, as long as the window stands where it stood; once the learner or the window
//   manager moved it, it stays where it is for good;
// - the answer to a move shows the window where asked, or shifted by the frame's top-left (pekwm
//   puts its frame's corner there) or by its side border at most (Window Maker: a pixel right and
//   down). The move is then asked once more, shifted back by as much (once). A report of another
//   place came before the move was handled and is passed over; a frame other than the one the
//   move was reckoned with was a passing one (AfterStep maps a window in a half-built frame), and
//   the window is reckoned anew with the frame as it stands. A few moves at most, then the window
//   stays where it is.
//
// The screen, the client area and the results are Qt's device-independent pixels; frames and the
// client area's place on the screen come as the window system tells them, in device pixels. At a
// device pixel ratio r the window is centred in device pixels and the client area's top-left is
// then divided by r and rounded to the nearest pixel, halves away from zero: at most half a
// device-independent pixel off centre. Above a ratio of 1 a window within a device pixel of the
// centre stands there.
class FirstPlacement {
public:
    FirstPlacement(const QRect& screen, const QSize& client, qreal devicePixelRatio = 1);

    // The client area's top-left to ask for before the window is first mapped; `frame` is the
    // window manager's answer given before mapping, if any. A window manager may take that place,
    // or
    // place the window itself (kwin centres it by its outer size).
    QPoint whenShown(std::optional<QMargins> frame);

    // The frame as known each time the window manager has placed the window, with the client
    // area at `clientTopLeft` (device pixels): where the client area must move to, if anywhere.
    std::optional<QPoint> whenFrameKnown(const QMargins& frame, const QPoint& clientTopLeft);

    // True once no frame or place reported later can move the window any more.
    bool settled() const { return settled_; }

private:
    static bool isFrame(const QMargins& frame);
    static bool near(const QPoint& a, const QPoint& b);
    QPoint centredClient(const QMargins& frame) const;
    QPoint deviceIndependent(const QPoint& devicePixels) const;
    QPoint inDevicePixels(const QPoint& deviceIndependent) const;
    bool standsCentred(const QMargins& frame, const QPoint& clientTopLeft) const;
    bool standsAsAsked(const QMargins& frame, const QPoint& clientTopLeft) const;
    QPoint moveTo(const QPoint& devicePixels);
    bool answersMove(const QPoint& clientTopLeft) const;
    std::optional<QPoint> whenMoved(const QPoint& clientTopLeft);

    // The move asked for, while the window manager has not yet shown where it put the window.
    struct Move {
        QPoint from;
        QPoint asked;
        QMargins frame;
    };

    qreal ratio_;
    QRect screen_; // device pixels from here on
    QSize client_;
    std::optional<QMargins> told_; // before mapping
    QPoint shownAt_;               // where the client area was asked to go before mapping
    // The frame and the place the window was last judged by, moved or not.
    struct Judged {
        QMargins frame;
        QPoint at;
    };

    std::optional<Move> move_;
    std::optional<Judged> judged_;
    bool followedUp_ = false;
    static constexpr int maxMoves = 3;
    int moves_ = 0;
    bool settled_ = false;
};

} // namespace desktop
