#include "desktop/window_destroyed.h"

#include <utility>

namespace desktop {

// No other program destroys a window on Windows: it can only ask it to close, which Qt handles.
WindowDestroyedWatch::WindowDestroyedWatch(QWidget* window, std::function<void()> destroyed)
    : QObject(window), window_(window), destroyed_(std::move(destroyed)) {}

WindowDestroyedWatch::~WindowDestroyedWatch() = default;

bool WindowDestroyedWatch::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

} // namespace desktop
