#include "app/window_accessibility.h"

#include "app/tform1.h"
#include "platform/image_accessible.h"

#include <QAccessibleWidget>

namespace app {

namespace {

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String(TForm1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return platform::imageAccessibleFactory(className, object);
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace app
