/*
 * Centres a window, frame included, by watching its events. If the frame's extents are known at
 * the first Show event, one move is enough. Otherwise the window is centred by its geometry at
 * that moment and once more when the frame shows up in it.
 */
#include "app/screen_centring.h"

#include "app/window_placement.h"
#include "platform/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace app {

ScreenCentring::ScreenCentring(QWidget* window)
    : QObject(window), window_(window), frameRequested_(platform::requestFrameExtents(window)) {
    window_->installEventFilter(this);
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        // Shown but not yet mapped: the window manager has told the frame it will add.
        const auto frame =
            frameRequested_ ? platform::requestedFrameExtents(window_) : std::nullopt;
        if (frame) {
            corrected_ = true;
            // A client area of 400 by 300 with margins of 4, and 24 on top, makes 408 by 328.
            const QSize outer = window_->size().grownBy(*frame);
            window_->move(centredTopLeft(QGuiApplication::primaryScreen()->geometry(), outer) +
                          QPoint(frame->left(), frame->top()));
        } else {
            centre();
            // Expose events go to the native window, not to the widget, so that is watched too.
            window_->windowHandle()->installEventFilter(this);
        }
    } else if (shown_ && !corrected_ &&
               (event->type() == QEvent::Expose || event->type() == QEvent::Move ||
                event->type() == QEvent::WindowActivate) &&
               window_->frameGeometry().size() != window_->size()) {
        // Without an answer beforehand, the frame's size is known some time after mapping.
        corrected_ = true;
        // The flag is already set, because the move in centre() can bring a Move event back into
        // this filter.
        window_->windowHandle()->removeEventFilter(this);
        centre();
    }
    // The filter only watches; each event still reaches its receiver.
    return false;
}

void ScreenCentring::centre() {
    window_->move(centredTopLeft(QGuiApplication::primaryScreen()->geometry(),
                                 window_->frameGeometry().size()));
}

} // namespace app
