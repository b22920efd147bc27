#include "desktop/desktop.h"
#include "desktop/linux/desktop_check.h"
#include "desktop/linux/font_configuration.h"
#include "desktop/linux/screen_centring.h"
#include "desktop/linux/session_setup.h"
#include "desktop/linux/x11_window_destroyed.h"
#include "desktop/normal_state.h"
#include "desktop/start_refusal.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace desktop {

Qt::WindowFlags fixedDialogFrame() {
    return Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

void prepareSession() {
    watchForRefusals();
    setUpSession();
    useWindowFontsOnly();
}

void connectToDesktop(const std::function<void()>& connect) {
    const DesktopCheck check;
    connect();
    requireDrawableScreen();
}

void adoptMainWindow(QWidget* window) {
    new ScreenCentring(window);
    // On Wayland a maximised state whose size the window does not take is a protocol error at
    // the window's next frame, which ends the program; the compositor forgets the state only
    // when the window is mapped anew.
    new NormalStateKeeper(window, QGuiApplication::platformName() == QLatin1String("wayland")
                                      ? StateRestore::ByRemapping
                                      : StateRestore::InPlace);
    new WindowDestroyedWatch(window, &QCoreApplication::quit);
}

} // namespace desktop
