#include "desktop/desktop.h"
#include "desktop/normal_state.h"
#include "desktop/start_refusal.h"
#include "desktop/windows/font_engine.h"
#include "desktop/windows/screen_centring.h"
#include "desktop/windows/stop_box.h"
#include "widgets/stop_box.h"

#include <QByteArray>

namespace desktop {

// Windows puts the program's icon into the caption of a window that asks for a system menu; a
// dialog that asks for the close box alone gets the modal dialog frame instead, which shows no
// icon and still has the system menu, with Move and Close.
Qt::WindowFlags fixedDialogFrame() {
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
           Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

// Windows has one desktop: what is chosen before the application object is made is how Qt draws
// the fonts and the system's box for the program's errors; a refused thread or memory ends the
// start with its line, as on Linux.
void prepareSession() {
    watchForRefusals();
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (const auto platform = platformWithFreeTypeFonts(
            asked.isNull() ? std::nullopt : std::optional<std::string>(asked.toStdString())))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    widgets::useStopBox(&showSystemStopBox);
}

// A program that runs on Windows has its desktop.
void connectToDesktop(const std::function<void()>& connect) {
    connect();
}

// No other program destroys a window on Windows: it can only ask it to close, which the window
// handles as its own close box.
void adoptMainWindow(QWidget* window) {
    new ScreenCentring(window);
    new NormalStateKeeper(window, StateRestore::InPlace);
}

} // namespace desktop
