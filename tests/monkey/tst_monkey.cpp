/*
 * Drives the real main form with a long seeded stream of input and checks after every event that
 * it still behaves as a user expects. Each round takes an event from InputScript, notes it for the
 * failure report, delivers it to the window and then asks UserInvariants for a fault, the costlier
 * checks less often. An empty string means no fault; the first one found ends the test with the
 * seed and event count needed to replay it.
 */
#include "input_script.h"
#include "user_invariants.h"
#include "window_input.h"

#include "app/tform1.h"
#include "deck/random_generator.h"
#include "practice/practice_surface.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <deque>

// Replay: VARNOLIX_MONKEY_SEED picks the stream of input, VARNOLIX_MONKEY_EVENTS its length
// (default 100000), VARNOLIX_MONKEY_TRACE=1 prints every event as it is sent, with the pen's
// state, the prompt button's caption and the focus after it.

namespace {

constexpr int defaultEvents = 100000;
// Intervals in events. The surface is compared pixel by pixel and the holders are hashed picture
// by picture, so neither is done after every event.
constexpr int surfaceCheckEvery = 1000;
constexpr int holderCheckEvery = 10000;
constexpr std::size_t eventsShownOnFailure = 16;

// Unset or unreadable as a number, the variable gives way to a random seed, which the test prints
// so that the run can be repeated.
std::uint64_t seedFromEnvironment() {
    bool given = false;
    const std::uint64_t seed = qEnvironmentVariable("VARNOLIX_MONKEY_SEED").toULongLong(&given);
    return given ? seed : QRandomGenerator::global()->generate64();
}

int eventsFromEnvironment() {
    bool given = false;
    const int events = qEnvironmentVariableIntValue("VARNOLIX_MONKEY_EVENTS", &given);
    return given ? events : defaultEvents;
}

// Areas worth aiming at besides random points: every label, tick box and radio button, the
// surface and the prompt panel with its two images; the prompt button most, so that the
// stream makes many prompts.
std::vector<monkey::Target> targetsIn(TForm1& form) {
    std::vector<monkey::Target> targets;
    const auto controls = form.findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // Leaves out the picture holders, whose names end in a digit, such as Image0 or Image12,
        // but keeps ImageA, ImageB and ImageForm. The prefix test comes first, so back() is never
        // called on an empty name.
        const bool holder = control->objectName().startsWith(QLatin1String("Image")) &&
                            control->objectName().back().isDigit();
        // An empty area would make the script draw a random number below zero or from an empty
        // range.
        if (holder || control->width() <= 0 || control->height() <= 0)
            continue;
        const int weight = control == form.Button1                   ? 40
                           : qobject_cast<QAbstractButton*>(control) ? 3
                                                                     : 1;
        // Controls may sit inside a panel, so their corner is mapped to the form, whose
        // coordinates the script uses.
        targets.push_back({QRect(control->mapTo(&form, QPoint(0, 0)), control->size()), weight});
    }
    return targets;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void randomInputKeepsWhatTheLearnerReliesOn();
};

void TestMonkey::randomInputKeepsWhatTheLearnerReliesOn() {
    const std::uint64_t seed = seedFromEnvironment();
    const int events = eventsFromEnvironment();
    const bool trace = qEnvironmentVariableIntValue("VARNOLIX_MONKEY_TRACE") != 0;
    // Straight to stderr: QtTest's cap on messages must not hide these lines.
    std::fprintf(stderr, "monkey: seed %llu, %d events (replay: VARNOLIX_MONKEY_SEED=%llu)\n",
                 static_cast<unsigned long long>(seed), events,
                 static_cast<unsigned long long>(seed));

    // The cards drawn follow from the seed too, so a replay draws the same cards.
    deck::programGenerator() = deck::RandomGenerator(static_cast<std::uint32_t>(seed >> 32));
    // PenDown is a global and outlives any one form, so it is set before the form is made.
    practice::PenDown = false;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Built before the first event, because it records the pictures held now as the ones to
    // compare with later.
    monkey::UserInvariants invariants(form);
    monkey::InputScript script(seed, form.size(), targetsIn(form));
    QWindow* window = form.windowHandle();

    std::deque<QString> recent;
    // Only builds the text; QFAIL has to stand in the test function itself, since it returns from
    // wherever it is used. A fault at index 41 is reported as event 42 and replayed with 42
    // events, which ends the replay right after the event that showed it.
    const auto fail = [&](int index, const QString& fault) {
        QString report = QStringLiteral("seed %1, event %2 of %3: %4\nlast events:")
                             .arg(seed)
                             .arg(index + 1)
                             .arg(events)
                             .arg(fault);
        for (const QString& line : recent)
            report += QLatin1Char('\n') + line;
        report += QStringLiteral("\nreplay: VARNOLIX_MONKEY_SEED=%1 VARNOLIX_MONKEY_EVENTS=%2")
                      .arg(seed)
                      .arg(index + 1);
        return report;
    };

    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < events; ++i) {
        const monkey::InputEvent input = script.next();
        const QString line = QStringLiteral("#%1 %2").arg(i + 1).arg(input.describe());
        if (trace)
            std::fprintf(stderr, "%s\n", qPrintable(line));
        // Recorded before delivery, so the event that brings out a fault is the last one listed.
        recent.push_back(line);
        if (recent.size() > eventsShownOnFailure)
            recent.pop_front();

        monkey::deliver(window, input);
        if (trace)
            std::fprintf(stderr, "    PenDown %d, \"%s\", focus on %s\n", int(practice::PenDown),
                         qPrintable(form.Button1->text()),
                         qPrintable(QApplication::focusWidget()
                                        ? QApplication::focusWidget()->objectName()
                                        : QStringLiteral("nothing")));

        // Each later check runs only while no fault is known, so the report names the first one.
        QString fault = invariants.afterEvent();
        const bool released = input.kind == monkey::InputKind::MouseRelease;
        // held is the state after the event, so this picks out the release that leaves no button
        // down.
        if (fault.isEmpty() && released && !input.held)
            fault = invariants.penLiftedAfterLastRelease();
        // Besides every release, this runs at indexes 999, 1999 and so on, which also covers
        // stretches without one.
        if (fault.isEmpty() && (released || (i + 1) % surfaceCheckEvery == 0))
            fault = invariants.surfaceHoldsOnlyPhotoAndPurple();
        if (fault.isEmpty() && (i + 1) % holderCheckEvery == 0)
            fault = invariants.holdersUnchanged();
        if (!fault.isEmpty())
            QFAIL(qPrintable(fail(i, fault)));
    }
    // Catches what happened since the last periodic checks, and gives runs shorter than the
    // intervals at least one full check.
    const QString endFault =
        invariants.surfaceHoldsOnlyPhotoAndPurple() + invariants.holdersUnchanged();
    if (!endFault.isEmpty())
        QFAIL(qPrintable(fail(events - 1, endFault)));

    const auto& drawn = invariants.cardsDrawn();
    const auto cardsSeen = std::ranges::count_if(drawn, [](int n) { return n > 0; });
    const double seconds = double(elapsed.elapsed()) / 1000.0;
    // The floor of a millisecond keeps the rate from dividing by zero on a very short run.
    std::fprintf(stderr,
                 "monkey: %d events in %.1f s (%.0f events/s); %d new prompts (%d with nothing "
                 "ticked), %lld of 86 cards drawn; %d surface checks, %d with strokes\n",
                 events, seconds, events / std::max(seconds, 0.001), invariants.newPrompts(),
                 invariants.promptsWithNothingTicked(), static_cast<long long>(cardsSeen),
                 invariants.surfaceChecks(), invariants.surfaceChecksWithStrokes());

    // A stream that never reached the prompt cycle or the pen would have tested nothing.
    if (events >= holderCheckEvery) {
        QVERIFY(invariants.newPrompts() > 0);
        QVERIFY(invariants.surfaceChecksWithStrokes() > 0);
    }
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
