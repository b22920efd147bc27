#include "desktop/linux/screen_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace desktop {

ScreenCentring::ScreenCentring(QWidget* window)
    : QObject(window), window_(window), frameOffer_(requestFrameExtents(window)) {
    window_->installEventFilter(this);
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show && !placement_) {
        window_->removeEventFilter(this);
        placement_.emplace(QGuiApplication::primaryScreen()->geometry(), window_->size(),
                           window_->devicePixelRatioF());
        // Shown but not yet mapped: a window manager that answers has told its frame by now.
        const auto topLeft = placement_->whenShown(
            frameOffer_.request == FrameRequest::Asked ? requestedFrameExtents(window_)
                                                       : std::nullopt,
            frameOffer_.request == FrameRequest::NotAnswered ? FirstPlacer::WindowManager
                                                             : FirstPlacer::Program);
        if (topLeft)
            placeClientAt(*topLeft);
        if (!placement_->settled())
            watch_ = std::make_unique<FrameWatch>(
                window_, frameOffer_.extentsTold,
                [this](const QMargins& frame, FrameSource source, const QPoint& clientTopLeft) {
                    return frameKnown(frame, source, clientTopLeft);
                });
    }
    return false;
}

bool ScreenCentring::frameKnown(const QMargins& frame, FrameSource source,
                                const QPoint& clientTopLeft) {
    if (const auto topLeft = placement_->whenFrameKnown(frame, source, clientTopLeft))
        placeClientAt(*topLeft);
    return !placement_->settled();
}

void ScreenCentring::placeClientAt(const QPoint& topLeft) {
    // The geometry of a window is its client area's; a move would place its frame by the frame's
    // size as Qt last saw it, which is wrong while the window manager is still framing it.
    window_->setGeometry(QRect(topLeft, window_->size()));
}

} // namespace desktop
