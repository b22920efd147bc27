/*
 * Answers the common queries for parts without a widget by way of the window, through a QPointer
 * that turns null when the window is destroyed.
 */
#include "accessibility/window_part_accessible.h"

namespace accessibility {

WindowPartAccessible::WindowPartAccessible(QWidget* window) : window_(window) {}

bool WindowPartAccessible::isValid() const {
    return !window_.isNull();
}

// Code that walks the window's children must expect this null, as WindowAccessible::children()
// does through qobject_cast.
QObject* WindowPartAccessible::object() const {
    return nullptr;
}

QWindow* WindowPartAccessible::window() const {
    return window_ ? window_->windowHandle() : nullptr;
}

QAccessibleInterface* WindowPartAccessible::parent() const {
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

void WindowPartAccessible::setText(QAccessible::Text, const QString&) {}

QWidget* WindowPartAccessible::mainWindow() const {
    return window_.data();
}

} // namespace accessibility
