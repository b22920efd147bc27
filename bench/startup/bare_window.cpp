// The floor Qt itself sets: a bare 642 x 360 window with one push button, started and timed
// like the trainer. With --stay-open it stays until closed (for the memory comparison).
#include "bench/startup/first_paint_reporter.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    bench::StartupMoments moments;
    moments.mainEntered = bench::monotonicNs();

    const bool stayOpen = argc > 1 && std::strcmp(argv[1], "--stay-open") == 0;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    bench::FirstPaintReporter<QApplication> application(qtArgc, qtArgv, moments,
                                                        stayOpen ? bench::AfterFirstPaint::StayOpen
                                                                 : bench::AfterFirstPaint::Quit);
    moments.applicationReady = bench::monotonicNs();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(642, 360);
    QPushButton button(QStringLiteral("Neue Vorgabe"), &window);
    button.setGeometry(352, 304, 281, 49);
    moments.windowBuilt = bench::monotonicNs();
    window.show();
    moments.shown = bench::monotonicNs();
    application.exec();
    return 0;
}
