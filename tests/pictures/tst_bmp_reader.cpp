/*
 * Checks the bitmap reader against files built from known images, at both of its entry points: the
 * one that reads only the layout and the one that decodes. Good files must give back their exact
 * pixels, whatever the row padding, row order or pixel offset. Bad files are made by changing one
 * or two fields of a good one, or by cutting it, and must raise a PictureError with the expected
 * text. Header fields are patched by their byte offset, so the tests rely on the 54-byte header
 * that bmpFile writes.
 */
#include "pictures/bmp_reader.h"
#include "pictures/picture_error.h"
#include "sample_files.h"

#include <QtEndian>
#include <QtTest>

using namespace pictures;

namespace {

// The span borrows the array's memory, so the array must outlive it and stay unchanged while it is
// in use.
std::span<const unsigned char> bytes(const QByteArray& file) {
    return {reinterpret_cast<const unsigned char*>(file.constData()), std::size_t(file.size())};
}

// Decoded rows lie back to back without padding. The result is RGB32, like the images from
// patternImage, because QImage's comparison also looks at the format.
QImage toQImage(const RgbImage& decoded) {
    QImage image(decoded.width, decoded.height, QImage::Format_RGB32);
    for (int y = 0; y < decoded.height; ++y)
        for (int x = 0; x < decoded.width; ++x) {
            const unsigned char* p = decoded.rgb.data() + (std::size_t(y) * decoded.width + x) * 3;
            image.setPixel(x, y, qRgb(p[0], p[1], p[2]));
        }
    return image;
}

// The array comes by value, and writing through data() detaches it, so the caller's good file
// stays intact for the next row.
QByteArray withLe32(QByteArray file, qsizetype at, qint32 value) {
    qToLittleEndian(value, file.data() + at);
    return file;
}

QByteArray withLe16(QByteArray file, qsizetype at, quint16 value) {
    qToLittleEndian(value, file.data() + at);
    return file;
}

// The rows in the order a top-down bitmap stores them (negative height).
QByteArray topDown(const QImage& image) {
    // bmpFile stores the last row first; flipping the image beforehand puts the original's row 0
    // first in the file. Offset 22 holds the height, whose negative sign announces that order.
    QByteArray file = withLe32(bmpFile(image.mirrored(false, true)), 22, -image.height());
    return file;
}

} // namespace

class TestBmpReader : public QObject {
    Q_OBJECT

private slots:
    void readsEveryPixel_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QImage>("image");
        // Widths 1 to 4 give every amount of row padding (3, 2, 1, 0 bytes).
        for (int width = 1; width <= 4; ++width) {
            const QImage image = patternImage(width, 3);
            QTest::addRow("width %d", width) << bmpFile(image) << image;
        }
        const QImage photo = patternImage(460, 233);
        QTest::newRow("460x233") << bmpFile(photo) << photo;
        QTest::newRow("top-down rows") << topDown(photo) << photo;
    }
    void readsEveryPixel() {
        QFETCH(QByteArray, file);
        QFETCH(QImage, image);
        const BmpLayout layout = readBmpLayout(bytes(file));
        QCOMPARE(layout.width, image.width());
        QCOMPARE(layout.height, image.height());
        QCOMPARE(layout.pixelOffset, std::size_t(54));
        QCOMPARE(toQImage(decodeBmp(bytes(file))), image);
    }

    void pixelsStartWhereTheHeaderSays() {
        const QImage image = patternImage(5, 4);
        QByteArray file = bmpFile(image);
        file.insert(54, QByteArray(10, '\x7f')); // a gap before the pixels
        // The ten inserted bytes push the pixels from 54 to 64, and the offset field has to say
        // so.
        file = withLe32(file, 10, 64);
        QCOMPARE(readBmpLayout(bytes(file)).pixelOffset, std::size_t(64));
        QCOMPARE(toQImage(decodeBmp(bytes(file))), image);
    }

    void builtInBitmapsHaveTheirStoredSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("background") << QStringLiteral("assets/background.bmp") << 460 << 233;
        QTest::newRow("cover") << QStringLiteral("assets/cover.bmp") << 153 << 190;
    }
    void builtInBitmapsHaveTheirStoredSize() {
        QFETCH(QString, path);
        QFETCH(int, width);
        QFETCH(int, height);
        // If the file cannot be read the array is empty, and decodeBmp raises an error that fails
        // the test.
        const QByteArray file = sourceFile(path);
        const RgbImage image = decodeBmp(bytes(file));
        QCOMPARE(image.width, width);
        QCOMPARE(image.height, height);
    }

    void malformedFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        // Width 10 gives a stride of 32 bytes, so this file has 54 + 6 * 32 = 246 bytes; the
        // damaged sizes below are measured against that.
        const QByteArray good = bmpFile(patternImage(10, 6));
        const QString invalid = QStringLiteral("Invalid bitmap");
        QTest::newRow("empty") << QByteArray() << invalid;
        // One byte less than the two headers need.
        QTest::newRow("short header") << good.left(53) << invalid;
        QTest::newRow("not BM") << QByteArray(good).replace(0, 2, "MB") << invalid;
        // The missing byte is only padding, since a row has 30 bytes of pixels and 2 of padding,
        // yet the file must still be refused.
        QTest::newRow("last row cut") << good.left(good.size() - 1) << invalid;
        QTest::newRow("8 bits per pixel") << withLe16(good, 28, 8) << invalid;
        QTest::newRow("32 bits per pixel") << withLe16(good, 28, 32) << invalid;
        QTest::newRow("run-length compressed") << withLe32(good, 30, 1) << invalid;
        QTest::newRow("two planes") << withLe16(good, 26, 2) << invalid;
        QTest::newRow("core header") << withLe32(good, 14, 12) << invalid;
        QTest::newRow("header beyond the file") << withLe32(good, 14, 4000) << invalid;
        QTest::newRow("zero width") << withLe32(good, 18, 0) << invalid;
        QTest::newRow("negative width") << withLe32(good, 18, -10) << invalid;
        QTest::newRow("zero height") << withLe32(good, 22, 0) << invalid;
        QTest::newRow("pixels inside the header") << withLe32(good, 10, 20) << invalid;
        QTest::newRow("pixels beyond the file") << withLe32(good, 10, 0x7fffffff) << invalid;
        // Seven rows would need 54 + 7 * 32 = 278 bytes, more than the 246 there are.
        QTest::newRow("rows beyond the file") << withLe32(good, 22, 7) << invalid;
        // Negating this height overflows a 32-bit int, so the message shows whether the magnitude
        // was computed in a wider type.
        QTest::newRow("most negative height")
            << withLe32(good, 22, std::numeric_limits<qint32>::min())
            << QStringLiteral("Picture too large: 10 x 2147483648 pixels");
        QTest::newRow("absurd size") << withLe32(withLe32(good, 18, 100000), 22, 100000)
                                     << QStringLiteral("Picture too large: 100000 x 100000 pixels");
    }
    void malformedFilesAreRefused() {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        // The unary plus turns each lambda into a plain function pointer; without it the two would
        // have different types and could not share one list. Both entry points must refuse the
        // file with the same text.
        for (auto read : {+[](std::span<const unsigned char> f) { readBmpLayout(f); },
                          +[](std::span<const unsigned char> f) { decodeBmp(f); }}) {
            try {
                read(bytes(file));
                QFAIL("no error raised");
            } catch (const PictureError& raised) {
                QCOMPARE(QString::fromUtf8(raised.what()), error);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestBmpReader)
#include "tst_bmp_reader.moc"
