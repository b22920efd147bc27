#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>

#include <functional>

namespace desktop {

// Calls `destroyed` when another client destroys the top-level window (on X11: xdotool
// windowclose, a session's clean-up); Qt itself would carry on with no window at all. A child of
// the window; watches nothing where the display system has no such event.
class WindowDestroyedWatch : public QObject, public QAbstractNativeEventFilter {
public:
    WindowDestroyedWatch(QWidget* window, std::function<void()> destroyed);
    ~WindowDestroyedWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget* window_;
    std::function<void()> destroyed_;
    bool watching_ = false;
};

} // namespace desktop
