/*
 * Supplies Qt with an accessible interface for the main window, its direct radio buttons and image
 * controls, and passes spoken words to the window's announcement.
 */
#include "accessibility/accessibility.h"

#include "accessibility/announcement_accessible.h"
#include "accessibility/image_accessible.h"
#include "accessibility/radio_group_accessible.h"
#include "accessibility/window_accessible.h"

namespace accessibility {

namespace {

// Set before the factory is installed, because accessibleFor dereferences it on its first line.
const QMetaObject* mainWindowClass = nullptr;

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String(mainWindowClass->className()))
        return new WindowAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String(QRadioButton::staticMetaObject.className()) &&
        mainWindowClass->cast(object->parent()))
        return new RadioAccessible(static_cast<QRadioButton*>(object));
    return imageAccessibleFactory(className, object);
}

} // namespace

void installAccessibility(const QMetaObject* windowClass) {
    mainWindowClass = windowClass;
    // The static runs the lambda on the first call only; a later call just replaces the window
    // class.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

// The cast requires installAccessibility to have run with this window's class.
void announce(QWidget* window, const QString& words) {
    static_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window))
        ->announcement()
        ->say(words);
}

} // namespace accessibility
