#include "desktop/linux/x11_window_destroyed.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>

#include <utility>
#include <xcb/xcb.h>

namespace desktop {

WindowDestroyedWatch::WindowDestroyedWatch(QWidget* window, std::function<void()> destroyed)
    : QObject(window), window_(window), destroyed_(std::move(destroyed)) {
    if (qGuiApp->nativeInterface<QNativeInterface::QX11Application>() &&
        QAbstractEventDispatcher::instance()) {
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
        watching_ = true;
    }
}

WindowDestroyedWatch::~WindowDestroyedWatch() {
    if (watching_ && QAbstractEventDispatcher::instance())
        QAbstractEventDispatcher::instance()->removeNativeEventFilter(this);
}

bool WindowDestroyedWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    // Qt destroys a window of its own only when it makes a new one for the widget, so the
    // destroyed window is the widget's current one only when someone else destroyed it.
    const auto* notify = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    if (notify->window == static_cast<xcb_window_t>(window_->internalWinId()))
        destroyed_();
    return false;
}

} // namespace desktop
