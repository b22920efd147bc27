#include "desktop/linux/screen_centring.h"

#include <QDebug>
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
        const auto told = frameOffer_.asked ? requestedFrameExtents(window_) : std::nullopt;
        const QPoint topLeft = placement_->whenShown(told);
        switch (placeRequestFor(frameOffer_, told.has_value())) {
        case PlaceRequest::Hinted:
            window_->setGeometry(QRect(topLeft, window_->size()));
            break;
        case PlaceRequest::Offered:
            offerPlace(window_, (QPointF(topLeft) * window_->devicePixelRatioF()).toPoint());
            break;
        case PlaceRequest::Left:
            break;
        }
        watch_ = std::make_unique<FrameWatch>(
            window_, frameOffer_.extentsTold,
            [this](const QMargins& frame, const QPoint& clientTopLeft) {
                return frameKnown(frame, clientTopLeft);
            });
    }
    return false;
}

bool ScreenCentring::frameKnown(const QMargins& frame, const QPoint& clientTopLeft) {
    if (const auto topLeft = placement_->whenFrameKnown(frame, clientTopLeft)) {
        // The geometry of a window is its client area's; a move would place its frame by the
        // frame's size as Qt last saw it, which is wrong while the window manager is still
        // framing it.
        const int border = qRound(watch_->ownBorder() / window_->devicePixelRatioF());
        window_->setGeometry(QRect(*topLeft - QPoint(border, border), window_->size()));
        watch_->moved();
    }
    return !placement_->settled();
}

} // namespace desktop
