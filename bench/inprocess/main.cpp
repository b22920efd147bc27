// In-process benchmarks, offscreen: the prompt, the pen, decoding and window creation.
#include "platform/error_box.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

static void loadBuiltInPictures() {
    Q_INIT_RESOURCE(assets);
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    platform::TApplication application(qtArgc, qtArgv);
    loadBuiltInPictures();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
