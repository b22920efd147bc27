// A new prompt, from the click on "Neue Vorgabe" to the painted panel: the handler, the
// decoding of a card never decoded before and every repaint the press causes.
#include "prompt/prompt_cycle.h"
#include "sample_stats.h"
#include "window_driver.h"

#include <QCoreApplication>

namespace {

void newPromptClickToPaintedPanel(benchmark::State& state) {
    bench::WindowDriver window;
    TForm1& form = window.form();
    // Every group ticked: the draws range over all 86 card sizes.
    for (QCheckBox* box : {form.CheckBox1, form.CheckBox2, form.CheckBox3, form.CheckBox4,
                           form.CheckBox5, form.CheckBox7})
        box->setChecked(true);
    bench::FreshCards cards(form);
    bench::PaintCounter viewPaints(form.ImageA);
    const QPoint button = window.centreOf(form.Button1);

    // The cover is decoded once per window, on its first paint: not part of a card's cost.
    window.click(form.Button1);
    window.click(form.Button1);
    cards.renewShownCard();

    bench::SampleTimes times(state);
    for (auto _ : state) {
        window.press(button);
        QCoreApplication::processEvents();
        const int before = viewPaints.count();
        bool painted = false;
        times.time([&] {
            window.release(button);
            painted = bench::processEventsUntilPainted(viewPaints, before);
        });
        if (!painted || form.Button1->text() != prompt::answerCaption) {
            state.SkipWithError("the click did not paint a new prompt");
            break;
        }
        window.click(form.Button1);
        cards.renewShownCard();
    }
    times.report();
}

} // namespace

BENCHMARK(newPromptClickToPaintedPanel)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
