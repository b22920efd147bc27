#include "app/screen_centring.h"

#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace app {

ScreenCentring::ScreenCentring(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        centre();
        window_->windowHandle()->installEventFilter(this);
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose) {
        window_->windowHandle()->removeEventFilter(this);
        if (window_->frameGeometry().size() != window_->size())
            centre();
    }
    return false;
}

void ScreenCentring::centre() {
    window_->move(centredTopLeft(QGuiApplication::primaryScreen()->geometry(),
                                 window_->frameGeometry().size()));
}

} // namespace app
