// The trainer's own start-up, with the application object wrapped by the first-paint reporter and
// the clock read between the steps.
#include "app/trainer_start.h"
#include "bench/startup/first_paint_reporter.h"

int main(int, char** argv) {
    static bench::StartupMoments moments;
    moments.mainEntered = bench::monotonicNs();
    app::runTrainer(argv[0],
                    [](int& argc, char** qtArgv) {
                        return std::make_unique<bench::FirstPaintReporter<app::TApplication>>(
                            argc, qtArgv, moments, bench::AfterFirstPaint::Quit);
                    },
                    {.applicationReady = [] { moments.applicationReady = bench::monotonicNs(); },
                     .windowBuilt = [] { moments.windowBuilt = bench::monotonicNs(); },
                     .shown = [] { moments.shown = bench::monotonicNs(); }});
}
