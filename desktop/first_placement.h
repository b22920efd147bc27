#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace desktop {

// Who gives the window its first place when its frame is not known before mapping.
enum class FirstPlacer {
    Program,       // the client area alone is centred
    WindowManager, // its own placement comes first; it may centre the window by its outer size
};

// How the frame became known after mapping.
enum class FrameSource {
    Told,       // by the window manager (EWMH _NET_FRAME_EXTENTS)
    WindowTree, // from the frame window the window manager put around the window
};

// Where the window's client area goes when the window is first shown, and the one correction
// after it. A window manager tells the frame it puts around the window either before the window
// is mapped (when asked), only after, or not at all. Told before, the window is centred by its
// outer size and never moved. Otherwise the client area alone is centred, or the window manager
// places the window itself; once the frame is known and the window manager has placed the window
// in it, a window that does not stand centred by its outer size is moved there, once. A window
// manager that tells no frame may count more than its frame window when it centres (i3 centres a
// rectangle taller than its frame): a window it placed itself nearer the centre than its frame's
// size is centred by its own rule and stays.
//
// The move asks for the client area's place. A window manager may put the window elsewhere by up
// to its frame's size: pekwm puts its frame's corner there, Window Maker the client area a pixel
// right and down. It shows where it went the next time it reports the window's place; the move is
// then asked once more, shifted back by as much. After that the placement is settled for good.
//
// The screen, the client area and the results are Qt's device-independent pixels; frames and the
// client area's place on the screen come as the window system tells them, in device pixels. At a
// device pixel ratio r the window is centred in device pixels and the client area's top-left is
// then divided by r and rounded to the nearest pixel, halves away from zero: at most half a
// device-independent pixel off centre. A window within a device pixel of a place stands there.
class FirstPlacement {
public:
    FirstPlacement(const QRect& screen, const QSize& client, qreal devicePixelRatio = 1);

    // The client area's top-left when the window is shown, if the program places it; `frame` is
    // the window manager's answer given before mapping, if any.
    std::optional<QPoint> whenShown(std::optional<QMargins> frame, FirstPlacer placer);

    // The frame as known each time the window manager has placed the window, with the client
    // area at `clientTopLeft` (device pixels): where the client area must move to, if anywhere.
    std::optional<QPoint> whenFrameKnown(const QMargins& frame, FrameSource source,
                                         const QPoint& clientTopLeft);

    // True once no place reported later can move the window any more.
    bool settled() const { return settled_; }

private:
    static bool isFrame(const QMargins& frame);
    QPoint centredClient(const QMargins& frame) const;
    QPoint deviceIndependent(const QPoint& devicePixels) const;
    bool standsCentred(const QMargins& frame, FrameSource source,
                       const QPoint& clientTopLeft) const;
    QPoint moveTo(const QPoint& devicePixels);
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
    FirstPlacer placer_ = FirstPlacer::Program;
    std::optional<Move> move_;
    bool settled_ = false;
};

} // namespace desktop
