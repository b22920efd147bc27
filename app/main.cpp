#include "app/session_setup.h"
#include "app/tform1.h"
#include "deck/random_generator.h"
#include "platform/error_box.h"
#include "practice/practice_surface.h"

int main(int, char** argv) {
    practice::PenDown = false;
    deck::seedProgramGenerator();
    app::setUpSession();

    // The trainer takes no command line: Qt sees only the program's own name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    platform::TApplication application(qtArgc, qtArgv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varnolix.Varnolix"));

    TForm1 Form1;
    Form1.show();
    application.exec();
    return 0;
}
