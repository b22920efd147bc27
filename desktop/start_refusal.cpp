#include "desktop/start_refusal.h"

#include <QBackingStore>
#include <QPaintDevice>
#include <QRegion>
#include <QWindow>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace desktop {
namespace {

QtMessageHandler previousHandler = nullptr;

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (isThreadRefusal(text))
        endRefused(Refusal::Thread);
    previousHandler(type, context, text);
}

// An allocation that Qt or the standard library could not make while nothing was there to catch
// it (the start, before the window's handlers run) reaches here as bad_alloc; within a handler
// it is that handler's error, shown in the error box.
[[noreturn]] void uncaught() {
    if (const std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::bad_alloc&) {
            endRefused(Refusal::Memory);
        } catch (...) {
        }
    }
    std::abort();
}

} // namespace

std::string refusalMessage(Refusal refusal, const std::string& detail) {
    switch (refusal) {
    case Refusal::Desktop:
        return "varnolix: Keine grafische Oberfläche erreichbar – das Programm braucht einen "
               "Desktop (DISPLAY oder WAYLAND_DISPLAY).";
    case Refusal::Platform:
        return "varnolix: Die Qt-Plattform „" + detail +
               "“ startet hier nicht – ein Desktop ist erreichbar, aber nicht über sie "
               "(QT_QPA_PLATFORM).";
    case Refusal::Screen:
        return "varnolix: Die Qt-Plattform „" + detail +
               "“ findet keinen Bildschirm – das Programm braucht einen.";
    case Refusal::Drawing:
        return "varnolix: Auf diesem Bildschirm mit " + detail +
               " Bit je Pixel kann Qt kein Fenster zeichnen – das Programm braucht mehr Farben.";
    case Refusal::Thread:
        return "varnolix: Das System verweigert dem Programm einen Thread – Qt braucht "
               "mehrere (Grenze für Prozesse oder Speicher?).";
    case Refusal::Memory:
        return "varnolix: Das System verweigert dem Programm Speicher.";
    }
    return {};
}

void endRefused(Refusal refusal, const std::string& detail) {
    std::fprintf(stderr, "%s\n", refusalMessage(refusal, detail).c_str());
    // Ended in the middle of the start: what Qt holds now is no leak of the program's.
    std::fflush(nullptr);
    std::_Exit(1);
}

void watchForRefusals() {
    previousHandler = qInstallMessageHandler(&watchMessages);
    std::set_terminate(&uncaught);
}

bool isThreadRefusal(const QString& message) {
    // QThread::start's own report when pthread_create fails.
    return message.startsWith(QLatin1String("QThread::start: Thread creation error"));
}

bool windowsCanBeDrawn() {
    // What Qt says about a painter that cannot begin belongs to the trial, not to the program.
    const QtMessageHandler watching =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QWindow probe;
    probe.resize(1, 1);
    probe.create();
    QBackingStore store(&probe);
    store.resize(QSize(1, 1));
    store.beginPaint(QRegion(0, 0, 1, 1));
    const QPaintDevice* device = store.paintDevice();
    const bool drawable = device && device->paintEngine();
    store.endPaint();
    qInstallMessageHandler(watching);
    return drawable;
}

} // namespace desktop
