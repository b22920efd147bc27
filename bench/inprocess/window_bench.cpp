// Creating the window with all 89 pictures (headers read, nothing decoded), and creating it
// through to its first complete paint. The first window of a process also registers the
// window's font and loads the font database; start-up (bench/run-startup) times that one.
#include "sample_stats.h"
#include "window_driver.h"

#include <QCoreApplication>

#include <memory>

namespace {

void createWindow(benchmark::State& state) {
    std::make_unique<TForm1>().reset();
    bench::SampleTimes times(state);
    for (auto _ : state) {
        std::unique_ptr<TForm1> form;
        times.time([&] { form = std::make_unique<TForm1>(); });
    }
    times.report();
}

void createWindowToFirstPaint(benchmark::State& state) {
    std::make_unique<TForm1>().reset();
    bench::SampleTimes times(state);
    for (auto _ : state) {
        std::unique_ptr<TForm1> form;
        bool painted = false;
        times.time([&] {
            form = std::make_unique<TForm1>();
            const bench::PaintCounter windowPaints(form.get());
            form->show();
            painted = bench::processEventsUntilPainted(windowPaints, 0);
        });
        if (!painted) {
            state.SkipWithError("the window was never painted");
            break;
        }
    }
    times.report();
}

} // namespace

BENCHMARK(createWindow)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(createWindowToFirstPaint)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
