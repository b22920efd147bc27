#include "app/desktop_check.h"
#include "app/font_configuration.h"
#include "app/program_end.h"
#include "app/session_setup.h"
#include "app/tform1.h"
#include "deck/random_generator.h"
#include "platform/error_box.h"
#include "platform/window_destroyed.h"
#include "practice/practice_surface.h"

#include <optional>

int main(int, char** argv) {
    practice::PenDown = false;
    deck::seedProgramGenerator();
    app::setUpSession();

    // The trainer takes no command line: Qt sees only the program's own name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    app::useWindowFontsOnly();
    std::optional<app::DesktopCheck> desktopCheck(std::in_place);
    platform::TApplication application(qtArgc, qtArgv);
    desktopCheck.reset();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varnolix.Varnolix"));

    TForm1 Form1;
    // A window destroyed by someone else ends the program as closing it does.
    const platform::WindowDestroyedWatch destroyedWatch(&Form1, &QCoreApplication::quit);
    Form1.show();
    application.exec();
    app::endProgram(0);
}
