#include "desktop/windows/screen_centring.h"
#include "desktop/first_placement.h"
#include "desktop/windows/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace desktop {

ScreenCentring::ScreenCentring(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::Show)
        return false;
    window_->removeEventFilter(this);
    FirstPlacement placement(QGuiApplication::primaryScreen()->geometry(), window_->size(),
                             window_->devicePixelRatioF());
    window_->setGeometry(QRect(placement.whenShown(visibleFrameOf(window_)), window_->size()));
    return false;
}

} // namespace desktop
