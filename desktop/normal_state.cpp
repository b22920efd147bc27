#include "desktop/normal_state.h"

#include <QEvent>
#include <QGuiApplication>

namespace desktop {

NormalStateKeeper::NormalStateKeeper(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

bool NormalStateKeeper::eventFilter(QObject* watched, QEvent* event) {
    constexpr Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (watched != window_ || event->type() != QEvent::WindowStateChange ||
        !(window_->windowState() & filling))
        return false;
    window_->setWindowState(window_->windowState() & ~filling);
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        window_->hide();
        window_->show();
    }
    return false;
}

} // namespace desktop
