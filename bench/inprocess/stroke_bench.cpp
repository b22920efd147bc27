// The pen: one stroke segment from the mouse move to the painted practice surface.
#include "sample_stats.h"
#include "window_driver.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>

namespace {

// Points on a circle on the photo, about 10 px apart: a hand-written stroke at a brisk pace.
QPoint strokePoint(const TForm1& form, int step) {
    const double angle = 2 * std::numbers::pi * step / 36;
    const QPoint centre = form.ImageForm->geometry().center();
    return centre +
           QPoint(int(std::lround(60 * std::cos(angle))), int(std::lround(60 * std::sin(angle))));
}

void strokeSegmentToPaintedSurface(benchmark::State& state) {
    bench::WindowDriver window;
    TForm1& form = window.form();
    bench::PaintCounter surfacePaints(form.ImageForm);

    int step = 0;
    window.press(strokePoint(form, step));
    // The first segment gives the surface its own copy of the photo: timed on its own below.
    window.moveHeld(strokePoint(form, ++step));
    QCoreApplication::processEvents();

    bench::SampleTimes times(state);
    for (auto _ : state) {
        const int before = surfacePaints.count();
        bool painted = false;
        const QPoint to = strokePoint(form, ++step);
        times.time([&] {
            window.moveHeld(to);
            painted = bench::processEventsUntilPainted(surfacePaints, before);
        });
        if (!painted) {
            state.SkipWithError("the move painted nothing");
            break;
        }
    }
    window.release(strokePoint(form, step));
    times.report();
}

// The first segment after the surface was reset (a new prompt): it copies the photo first.
void firstSegmentOfAStroke(benchmark::State& state) {
    bench::WindowDriver window;
    TForm1& form = window.form();
    bench::PaintCounter surfacePaints(form.ImageForm);

    bench::SampleTimes times(state);
    for (auto _ : state) {
        form.FormActivate();
        QCoreApplication::processEvents();
        window.press(strokePoint(form, 0));
        QCoreApplication::processEvents();
        const int before = surfacePaints.count();
        bool painted = false;
        times.time([&] {
            window.moveHeld(strokePoint(form, 1));
            painted = bench::processEventsUntilPainted(surfacePaints, before);
        });
        window.release(strokePoint(form, 1));
        QCoreApplication::processEvents();
        if (!painted) {
            state.SkipWithError("the move painted nothing");
            break;
        }
    }
    times.report();
}

} // namespace

BENCHMARK(strokeSegmentToPaintedSurface)
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(firstSegmentOfAStroke)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
