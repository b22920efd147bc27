#pragma once

#include "bench/startup/process_figures.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <cstdint>

namespace bench {

// Moments of one start-up, monotonicNs().
struct StartupMoments {
    std::int64_t mainEntered = 0;
    std::int64_t applicationReady = 0;
    std::int64_t windowBuilt = 0;
    std::int64_t shown = 0;
    std::int64_t firstPaint = 0;
};

// One line on stdout for the runner: "main=... application=... window=... shown=... painted=...
// hwm_kib=... user_us=... sys_us=... minor_faults=...", the last four from processUsage();
// minor_faults only where the system counts them.
void reportMoments(const StartupMoments& moments);

enum class AfterFirstPaint { Quit, StayOpen };

// The program's own application class with one addition: once the window's first complete
// paint has been flushed and the display server has taken it (a round trip), the moments are
// reported and, unless asked to stay open, the event loop ends. Every event is still handled by
// App exactly as without the reporter.
template <class App> class FirstPaintReporter : public App {
public:
    FirstPaintReporter(int& argc, char** argv, StartupMoments& moments, AfterFirstPaint after)
        : App(argc, argv), moments_(moments), after_(after) {}

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool handled = App::notify(receiver, event);
        if (reported_)
            return handled;
        // The top-level widget paints first, its children after it in the same pass; the pass
        // ends, flushed, when the expose or update request that started it returns.
        if (type == QEvent::Paint && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isWindow())
            windowPainted_ = true;
        else if (windowPainted_ && (type == QEvent::Expose || type == QEvent::UpdateRequest))
            report();
        return handled;
    }

private:
    void report() {
        reported_ = true;
        QGuiApplication::sync();
        moments_.firstPaint = monotonicNs();
        reportMoments(moments_);
        if (after_ == AfterFirstPaint::Quit)
            QCoreApplication::exit(0);
    }

    StartupMoments& moments_;
    AfterFirstPaint after_;
    bool windowPainted_ = false;
    bool reported_ = false;
};

} // namespace bench
