// In-process benchmarks, offscreen: the prompt, the pen, decoding and window creation.
#include "app/application.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

static void loadBuiltInPictures() {
    Q_INIT_RESOURCE(assets);
}

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform cannot grab the pointer and says so on every press on a picture.
void dropGrabNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QStringLiteral("This plugin does not support grabbing the mouse"))
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(dropGrabNotices);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    app::TApplication application(qtArgc, qtArgv);
    loadBuiltInPictures();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
