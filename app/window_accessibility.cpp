/*
 * Registers one accessibility factory that picks the object to make by class name, handing what it
 * does not recognise to the image factory.
 */
#include "app/window_accessibility.h"

#include "app/radio_group_accessible.h"
#include "app/tform1.h"
#include "app/window_accessible.h"
#include "platform/image_accessible.h"

namespace app {

namespace {

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String(TForm1::staticMetaObject.className()))
        return new WindowAccessible(static_cast<QWidget*>(object));
    // The name alone would match a radio button in any window, so the parent must be a TForm1 too.
    if (className == QLatin1String(QRadioButton::staticMetaObject.className()) &&
        qobject_cast<TForm1*>(object->parent()))
        return new RadioAccessible(static_cast<QRadioButton*>(object));
    return platform::imageAccessibleFactory(className, object);
}

} // namespace

void installAccessibility() {
    // Initialised once per process, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace app
