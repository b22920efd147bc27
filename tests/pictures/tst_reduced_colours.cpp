#include "pictures/jpeg_decoder.h"
#include "pictures/picture.h"
#include "sample_files.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <set>

using namespace pictures;

// The reduced decoding of every built-in JPEG against libjpeg-turbo's own command-line decoder,
// which nobody here wrote: `djpeg -colors 236 -dither fs` quantises in two passes by default. Its
// pictures are made on the build machine before this test (djpeg_references.sh), in the folder
// VARNOLIX_DJPEG_REFERENCES.

namespace {

// The RGB rows of a binary PPM (P6, maximum 255) as djpeg writes it.
RgbImage fromPpm(const QByteArray& ppm) {
    QList<QByteArray> fields;
    qsizetype at = 0;
    while (fields.size() < 4) {
        while (at < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[at])))
            ++at;
        const qsizetype start = at;
        while (at < ppm.size() && !std::isspace(static_cast<unsigned char>(ppm[at])))
            ++at;
        fields.append(ppm.mid(start, at - start));
    }
    ++at; // the one blank before the pixels
    RgbImage image{fields[1].toInt(), fields[2].toInt(), {}};
    if (fields[0] != "P6" || fields[3] != "255")
        return {};
    const QByteArray rows = ppm.mid(at);
    image.rgb.assign(rows.begin(), rows.end());
    return image;
}

std::span<const unsigned char> bytes(const QByteArray& file) {
    return {reinterpret_cast<const unsigned char*>(file.constData()), std::size_t(file.size())};
}

std::size_t colourCount(const RgbImage& image) {
    std::set<std::array<unsigned char, 3>> colours;
    for (std::size_t at = 0; at + 2 < image.rgb.size(); at += 3)
        colours.insert({image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]});
    return colours.size();
}

} // namespace

class ReducedColours : public QObject {
    Q_OBJECT
private slots:
    void sameAsDjpeg_data();
    void sameAsDjpeg();
    void screenDepths_data();
    void screenDepths();
    void pictureFollowsItsScreen();
};

void ReducedColours::sameAsDjpeg_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("legend") << QStringLiteral("assets/legend.jpg");
    const QDir cards(sourcePath(QStringLiteral("assets/cards")));
    for (const QString& name : cards.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        QTest::newRow(qPrintable(QStringLiteral("card ") + name))
            << QStringLiteral("assets/cards/") + name;
}

void ReducedColours::sameAsDjpeg() {
    QFETCH(QString, file);
    QFile djpeg(qEnvironmentVariable("VARNOLIX_DJPEG_REFERENCES") + u'/' +
                QString(file).replace(u'/', u'_') + QStringLiteral(".ppm"));
    QVERIFY2(djpeg.open(QIODevice::ReadOnly), qPrintable(djpeg.fileName()));
    const RgbImage reference = fromPpm(djpeg.readAll());

    const RgbImage reduced = decodeJpegReduced(bytes(sourceFile(file)));
    QCOMPARE(reduced.width, reference.width);
    QCOMPARE(reduced.height, reference.height);
    QVERIFY(reduced.rgb == reference.rgb);
    QVERIFY(colourCount(reduced) <= std::size_t(reducedColourCount));
    // The full decoding of a card has more colours than that: the reduction did something.
    QVERIFY(colourCount(decodeJpeg(bytes(sourceFile(file)))) > colourCount(reduced));
}

void ReducedColours::screenDepths_data() {
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<bool>("palette");
    QTest::newRow("1 bit") << 1 << true;
    QTest::newRow("4 bits") << 4 << true;
    QTest::newRow("8 bits, 256 colours") << 8 << true;
    QTest::newRow("15 bits") << 15 << false;
    QTest::newRow("16 bits") << 16 << false;
    QTest::newRow("24 bits") << 24 << false;
    QTest::newRow("32 bits") << 32 << false;
}

void ReducedColours::screenDepths() {
    QFETCH(int, bitsPerPixel);
    QFETCH(bool, palette);
    QCOMPARE(screenColoursFor(bitsPerPixel) == ScreenColours::Palette, palette);
}

// One picture shown on a screen of each kind in turn: on each the pixels of that screen, the full
// ones unchanged by the reduced ones before.
void ReducedColours::pictureFollowsItsScreen() {
    const QByteArray file = sourceFile(QStringLiteral("assets/legend.jpg"));
    const Picture picture = Picture::fromFileBytes(file);
    const QImage full = picture.pixels();
    const QImage reduced = picture.pixels(ScreenColours::Palette);
    const RgbImage expected = decodeJpegReduced(bytes(file));
    QCOMPARE(reduced.size(), QSize(expected.width, expected.height));
    for (int y = 0; y < reduced.height(); ++y)
        for (int x = 0; x < reduced.width(); ++x) {
            const unsigned char* p =
                expected.rgb.data() + (std::size_t(y) * expected.width + x) * 3;
            QCOMPARE(reduced.pixel(x, y), qRgb(p[0], p[1], p[2]));
        }
    QVERIFY(reduced != full);
    QCOMPARE(picture.pixels(ScreenColours::Full), full);
    // A bitmap keeps its pixels on any screen.
    const Picture cover = Picture::fromFileBytes(sourceFile(QStringLiteral("assets/cover.bmp")));
    QCOMPARE(cover.pixels(ScreenColours::Palette), cover.pixels());
}

QTEST_GUILESS_MAIN(ReducedColours)
#include "tst_reduced_colours.moc"
