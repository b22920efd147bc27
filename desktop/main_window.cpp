/*
 * Attaches the window's helpers as its children, so Qt deletes them with it and no pointer is
 * kept.
 */
#include "desktop/desktop.h"
#include "desktop/normal_state.h"
#include "desktop/screen_centring.h"
#include "desktop/window_destroyed.h"

#include <QCoreApplication>

namespace desktop {

void adoptMainWindow(QWidget* window) {
    new ScreenCentring(window);
    new NormalStateKeeper(window);
    new WindowDestroyedWatch(window, &QCoreApplication::quit);
}

} // namespace desktop
