// Decoding: all 87 JPEGs (86 cards and the legend), by the decoder alone and as a picture
// (decoder plus the conversion to the pixels the controls paint).
#include "pictures/jpeg_decoder.h"
#include "pictures/picture.h"
#include "sample_stats.h"

#include <QFile>

#include <span>
#include <stdexcept>
#include <vector>

namespace {

// Reads the files into memory ahead of the timed loops, so resource access does not count. The
// resources must already be registered, or the first open throws.
std::vector<QByteArray> allJpegs() {
    std::vector<QByteArray> files;
    QStringList paths{QStringLiteral(":/assets/legend.jpg")};
    // Numbers are padded to two digits: card 7 becomes :/assets/cards/07.jpg.
    for (int card = 1; card <= 86; ++card)
        paths << QStringLiteral(":/assets/cards/%1.jpg").arg(card, 2, 10, QLatin1Char('0'));
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString());
        files.push_back(file.readAll());
    }
    return files;
}

// A view without a copy: the byte array must outlive the span and stay unmodified.
std::span<const unsigned char> bytesOf(const QByteArray& file) {
    return {reinterpret_cast<const unsigned char*>(file.constData()), std::size_t(file.size())};
}

void decodeAll87Jpegs(benchmark::State& state) {
    const std::vector<QByteArray> files = allJpegs();
    bench::SampleTimes times(state);
    // One sample covers the whole set, so 174 ms would mean 2 ms per picture on average.
    for (auto _ : state)
        times.time([&] {
            // DoNotOptimize keeps the compiler from dropping a decode whose result goes unused.
            for (const QByteArray& file : files)
                benchmark::DoNotOptimize(pictures::decodeJpeg(bytesOf(file)));
        });
    times.report();
}

void decodeAll87JpegsAsPictures(benchmark::State& state) {
    const std::vector<QByteArray> files = allJpegs();
    bench::SampleTimes times(state);
    for (auto _ : state)
        times.time([&] {
            for (const QByteArray& file : files)
                benchmark::DoNotOptimize(pictures::Picture::fromFileBytes(file).pixels().bits());
        });
    times.report();
}

} // namespace

// Manual time makes the library use the durations SampleTimes sets; the fixed count gives the
// percentiles 100 samples.
BENCHMARK(decodeAll87Jpegs)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeAll87JpegsAsPictures)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
