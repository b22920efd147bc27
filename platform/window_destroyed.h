#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <functional>

namespace platform {

// Calls `destroyed` when another X client destroys the top-level window (xdotool windowclose, a
// session's clean-up): Qt itself would carry on with no window at all. Watches nothing off X11.
class WindowDestroyedWatch : public QAbstractNativeEventFilter {
public:
    WindowDestroyedWatch(QWidget* window, std::function<void()> destroyed);
    ~WindowDestroyedWatch() override;
    WindowDestroyedWatch(const WindowDestroyedWatch&) = delete;
    WindowDestroyedWatch& operator=(const WindowDestroyedWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget* window_;
    std::function<void()> destroyed_;
    bool watching_ = false;
};

} // namespace platform
