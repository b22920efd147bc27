#include "desktop/desktop.h"
#include "desktop/screen_centring.h"
#include "desktop/window_destroyed.h"

#include <QCoreApplication>

namespace desktop {

void adoptMainWindow(QWidget* window) {
    new ScreenCentring(window);
    new WindowDestroyedWatch(window, &QCoreApplication::quit);
}

} // namespace desktop
