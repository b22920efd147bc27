#include "app/trainer_start.h"

#include "app/tform1.h"
#include "deck/random_generator.h"
#include "desktop/desktop.h"
#include "desktop/program_end.h"
#include "practice/practice_surface.h"

#include <memory>

namespace app {

void runTrainer(char* programName, const ApplicationFactory& makeApplication,
                const StartSteps& steps) {
    practice::PenDown = false;
    deck::seedProgramGenerator();
    desktop::prepareSession();

    // The window's bitmap font and pictures show even strokes at whole multiples of their pixels
    // only: a desktop scaled to 150 % or 175 % gets the window doubled, one at 125 % gets it at
    // its own size.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    std::unique_ptr<TApplication> application;
    desktop::connectToDesktop([&] { application = makeApplication(qtArgc, qtArgv); });
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varnolix.Varnolix"));
    steps.applicationReady();

    TForm1 Form1;
    steps.windowBuilt();
    Form1.show();
    steps.shown();
    application->exec();
    desktop::endProgram(0);
}

} // namespace app
