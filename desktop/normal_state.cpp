#include "desktop/normal_state.h"

#include <QEvent>

namespace desktop {

NormalStateKeeper::NormalStateKeeper(QWidget* window, StateRestore restore)
    : QObject(window), window_(window), restore_(restore) {
    window_->installEventFilter(this);
}

bool NormalStateKeeper::eventFilter(QObject* watched, QEvent* event) {
    constexpr Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (watched != window_ || event->type() != QEvent::WindowStateChange ||
        !(window_->windowState() & filling))
        return false;
    window_->removeEventFilter(this);
    window_->setWindowState(window_->windowState() & ~filling);
    if (restore_ == StateRestore::ByRemapping) {
        window_->hide();
        window_->show();
    }
    return false;
}

} // namespace desktop
