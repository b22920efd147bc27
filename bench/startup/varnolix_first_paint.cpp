// The trainer's start-up exactly as app/main.cpp runs it, with the application object wrapped
// by the first-paint reporter and the clock read between the steps.
#include "app/desktop_check.h"
#include "app/font_configuration.h"
#include "app/session_setup.h"
#include "app/tform1.h"
#include "bench/startup/first_paint_reporter.h"
#include "deck/random_generator.h"
#include "platform/error_box.h"
#include "practice/practice_surface.h"

#include <optional>

int main(int, char** argv) {
    bench::StartupMoments moments;
    moments.mainEntered = bench::monotonicNs();

    practice::PenDown = false;
    deck::seedProgramGenerator();
    app::setUpSession();

    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    app::useWindowFontsOnly();
    std::optional<app::DesktopCheck> desktopCheck(std::in_place);
    bench::FirstPaintReporter<platform::TApplication> application(qtArgc, qtArgv, moments,
                                                                  bench::AfterFirstPaint::Quit);
    desktopCheck.reset();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varnolix.Varnolix"));
    moments.applicationReady = bench::monotonicNs();

    TForm1 Form1;
    moments.windowBuilt = bench::monotonicNs();
    Form1.show();
    moments.shown = bench::monotonicNs();
    application.exec();
    return 0;
}
