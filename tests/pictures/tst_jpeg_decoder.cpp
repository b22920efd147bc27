/*
 * Checks the JPEG decoder's two entry points, one that reads the size from the header and one that
 * decodes to packed RGB. Decoded pixels are compared with known colours within a tolerance, and
 * exactly with Qt's own reader. The remaining tests patch or cut good files: missing scan data
 * must still give a full-sized picture, while broken headers, unsupported content and huge sizes
 * must raise a PictureError. Expected errors are built from libjpeg's own message codes, and
 * patches are placed relative to the SOF0 segment.
 */
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_error.h"
#include "sample_files.h"

#include <QDir>
#include <QtTest>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

using namespace pictures;

namespace {

// The span only borrows the bytes, so a temporary array passed here lasts just until the end of
// the full expression.
std::span<const unsigned char> bytes(const QByteArray& file) {
    return {reinterpret_cast<const unsigned char*>(file.constData()), std::size_t(file.size())};
}

// Rows are packed without padding, so the pixel at x = 2, y = 1 of a 48-pixel-wide image starts at
// byte (48 + 2) * 3 = 150.
QRgb pixelAt(const RgbImage& image, int x, int y) {
    const unsigned char* p = image.rgb.data() + (std::size_t(y) * image.width + x) * 3;
    return qRgb(p[0], p[1], p[2]);
}

// JPEG is lossy, so colours are compared channel by channel with some slack, both limits included.
bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Left half red, right half blue. With 4:2:0 sampling a chroma block spans 16 pixels, so the edge
// at x = 24 falls inside the block from 16 to 31 and the colours blur around it.
QByteArray twoColourJpeg() {
    QImage image = plainImage(48, 32, QColor(255, 0, 0));
    for (int y = 0; y < 32; ++y)
        for (int x = 24; x < 48; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return jpegFile(image);
}

QByteArray withByte(QByteArray file, qsizetype at, char value) {
    file[at] = value;
    return file;
}

// SOF0 layout: marker(2) length(2) precision(1) height(2) width(2) count(1), then per
// component: id(1) sampling(1) quantisation table(1).
QByteArray withDeclaredSize(const QByteArray& file, int width, int height) {
    // Only the header changes; the scan data still belong to the old size. Height comes before
    // width in SOF0, at 5 and 7 bytes from the marker, both big-endian.
    QByteArray changed = file;
    const qsizetype sof = sofStart(file);
    qToBigEndian(quint16(height), changed.data() + sof + 5);
    qToBigEndian(quint16(width), changed.data() + sof + 7);
    return changed;
}

// Built from the constants in jerror.h, so the expected number follows the libjpeg the test is
// compiled with.
QString jpegError(int code) {
    return QStringLiteral("JPEG error #%1").arg(code);
}

} // namespace

// A slot whose name ends in _data supplies the rows for the slot of the same name without that
// ending, which Qt Test runs once per row.
class TestJpegDecoder : public QObject {
    Q_OBJECT

private slots:
    void sizeComesFromTheHeader_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("colour 48x32") << twoColourJpeg() << 48 << 32;
        // Narrower than one 8-pixel block and far from square, so a size rounded up to whole
        // blocks or with its sides swapped would show.
        QTest::newRow("grey 7x300") << greyJpegFile(patternImage(7, 300)) << 7 << 300;
        // A header whose scan data is missing still gives its size.
        const QByteArray card = jpegFile(patternImage(153, 190));
        QTest::newRow("header only") << card.left(scanDataStart(card)) << 153 << 190;
    }
    void sizeComesFromTheHeader() {
        QFETCH(QByteArray, file);
        QFETCH(int, width);
        QFETCH(int, height);
        const JpegSize size = readJpegSize(bytes(file));
        QCOMPARE(size.width, width);
        QCOMPARE(size.height, height);
    }

    void decodesColoursAtFullSize_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QRgb>("left");
        QTest::addColumn<QRgb>("right");
        QTest::newRow("red | blue") << twoColourJpeg() << qRgb(255, 0, 0) << qRgb(0, 0, 255);
        // The same two halves in a one-component file: the decoder has to spread the single grey
        // value over three channels.
        QImage grey = plainImage(48, 32, QColor(40, 40, 40));
        for (int y = 0; y < 32; ++y)
            for (int x = 24; x < 48; ++x)
                grey.setPixel(x, y, qRgb(220, 220, 220));
        QTest::newRow("greyscale file")
            << greyJpegFile(grey) << qRgb(40, 40, 40) << qRgb(220, 220, 220);
    }
    void decodesColoursAtFullSize() {
        QFETCH(QByteArray, file);
        QFETCH(QRgb, left);
        QFETCH(QRgb, right);
        const RgbImage image = decodeJpeg(bytes(file));
        QCOMPARE(image.width, 48);
        QCOMPARE(image.height, 32);
        QCOMPARE(image.rgb.size(), std::size_t(48 * 32 * 3));
        // Well inside each half, away from the edge the chroma blur reaches.
        for (const QPoint at : {QPoint(4, 4), QPoint(12, 20), QPoint(18, 28)}) {
            // Adding 26 moves the points at x = 4, 12 and 18 to 30, 38 and 44, so the nearest ones
            // stay 6 pixels away from the edge on either side.
            QVERIFY2(near(pixelAt(image, at.x(), at.y()), left, 12), "left half");
            QVERIFY2(near(pixelAt(image, at.x() + 26, at.y()), right, 12), "right half");
        }
    }

    // Qt's own JPEG reader, left at its defaults, also asks libjpeg for the accurate integer
    // IDCT and fancy upsampling: the pixels must agree exactly.
    void pixelsMatchLibjpegsAccurateDecode_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("pattern, quality 75") << jpegFile(patternImage(61, 45), 75);
        QTest::newRow("pattern, quality 20") << jpegFile(patternImage(40, 40), 20);
        QTest::newRow("built-in card") << sourceFile("assets/cards/01.jpg");
    }
    void pixelsMatchLibjpegsAccurateDecode() {
        QFETCH(QByteArray, file);
        const QImage reference =
            QImage::fromData(file, "JPEG").convertToFormat(QImage::Format_RGB888);
        // Fails here when the file is missing or Qt has no JPEG support, before the comparison is
        // reached.
        QVERIFY(!reference.isNull());
        const RgbImage image = decodeJpeg(bytes(file));
        QCOMPARE(QSize(image.width, image.height), reference.size());
        // Compared row by row because QImage pads its lines and the decoder does not: 61 pixels
        // take 183 bytes, but 184 in the QImage.
        for (int y = 0; y < image.height; ++y)
            QVERIFY(std::equal(reference.constScanLine(y),
                               reference.constScanLine(y) + image.width * 3,
                               image.rgb.begin() + std::ptrdiff_t(y) * image.width * 3));
    }

    void decodesEveryBuiltInJpeg_data() {
        QTest::addColumn<QString>("path");
        const QDir cards(sourcePath("assets/cards"));
        const QStringList names = cards.entryList({"*.jpg"}, QDir::Files, QDir::Name);
        // Without this check an empty folder would quietly shrink the test to the legend row.
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << "assets/cards/" + name;
        QTest::newRow("legend") << QStringLiteral("assets/legend.jpg");
    }
    void decodesEveryBuiltInJpeg() {
        QFETCH(QString, path);
        const QByteArray file = sourceFile(path);
        // Tells an unreadable file apart from a decoder failure.
        QVERIFY(!file.isEmpty());
        const JpegSize size = readJpegSize(bytes(file));
        const RgbImage image = decodeJpeg(bytes(file));
        QCOMPARE(image.width, size.width);
        QCOMPARE(image.height, size.height);
        // The range the built-in pictures must keep to, limits included; a new picture outside it
        // fails here even if it decodes well.
        QVERIFY(size.width >= 60 && size.width <= 153);
        QVERIFY(size.height >= 177 && size.height <= 191);
    }

    void truncatedScanDataStillGivesTheFullPicture() {
        const QByteArray whole = jpegFile(patternImage(64, 48));
        const RgbImage complete = decodeJpeg(bytes(whole));
        const qsizetype data = scanDataStart(whole);
        QVERIFY(data > 0);
        // Tries each possible length, from no scan data at all up to everything but the last byte.
        // No cut may raise an error or shrink the picture.
        for (qsizetype cut = data; cut < whole.size(); ++cut) {
            const RgbImage image = decodeJpeg(bytes(whole.left(cut)));
            QCOMPARE(image.width, 64);
            QCOMPARE(image.height, 48);
            QCOMPARE(image.rgb.size(), complete.rgb.size());
        }
        // Cut in the middle, the top rows decode as in the whole file.
        const RgbImage half = decodeJpeg(bytes(whole.left(data + (whole.size() - data) / 2)));
        // Compares the first 8 rows, 64 * 8 * 3 = 1536 bytes. Half of the scan data reaches well
        // past them, so they may not differ at all.
        QVERIFY(std::equal(half.rgb.begin(), half.rgb.begin() + 64 * 8 * 3, complete.rgb.begin()));
    }

    void brokenFilesRaiseTheDecoderCode_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        // The rows damage this file at successive places: before any marker, before the frame
        // header, and inside it.
        const QByteArray good = twoColourJpeg();
        const qsizetype sof = sofStart(good);
        QTest::newRow("empty") << QByteArray() << jpegError(JERR_INPUT_EMPTY);
        QTest::newRow("text") << QByteArray("hello, world") << jpegError(JERR_NO_SOI);
        // The two SOI bytes alone: a JPEG by its signature, but without a frame.
        QTest::newRow("SOI only") << good.left(2) << jpegError(JERR_NO_IMAGE);
        QTest::newRow("cut in the tables") << good.left(sof) << jpegError(JERR_NO_IMAGE);
        QTest::newRow("12-bit samples")
            << withByte(good, sof + 4, 12) << jpegError(JERR_BAD_PRECISION);
        QTest::newRow("zero width") << withDeclaredSize(good, 0, 32) << jpegError(JERR_EMPTY_IMAGE);
    }
    void brokenFilesRaiseTheDecoderCode() {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        // The unary plus gives both lambdas the same function pointer type, so one list can hold
        // them. Header reading alone must already find these errors, with the same code as a full
        // decode.
        for (auto read : {+[](std::span<const unsigned char> f) { readJpegSize(f); },
                          +[](std::span<const unsigned char> f) { decodeJpeg(f); }}) {
            try {
                read(bytes(file));
                QFAIL("no error raised");
            } catch (const PictureError& raised) {
                QCOMPARE(QString::fromUtf8(raised.what()), error);
            }
        }
    }

    // These files have a readable header and fail only once decoding starts. Byte 12 of the SOF0
    // segment is the first component's table number: ten bytes up to the component count, then id
    // and sampling.
    void errorsFoundWhileDecodingRaiseTheDecoderCode_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        const QByteArray good = twoColourJpeg();
        // The first component names quantisation table 3, which the file does not define.
        QTest::newRow("missing quantisation table")
            << withByte(good, sofStart(good) + 12, 3) << jpegError(JERR_NO_QUANT_TABLE);
        QTest::newRow("CMYK") << cmykJpegFile(16, 16) << jpegError(JERR_CONVERSION_NOTIMPL);
    }
    void errorsFoundWhileDecodingRaiseTheDecoderCode() {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        // Shows that the header is accepted, so the error caught below comes from the decoding
        // step.
        QVERIFY(readJpegSize(bytes(file)).width > 0);
        try {
            decodeJpeg(bytes(file));
            QFAIL("no error raised");
        } catch (const PictureError& raised) {
            QCOMPARE(QString::fromUtf8(raised.what()), error);
        }
    }

    // Both sizes stay under libjpeg's own limit of 65500 per side, so the refusal has to come from
    // the decoder's check. 65000 x 65000 x 3 is about 12.7 billion bytes, which does not fit in 32
    // bits; 65000 x 300 is only 19.5 million pixels and must be refused too.
    void absurdSizesAreRefusedBeforeAllocating_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("65000 square") << 65000 << 65000;
        QTest::newRow("one huge row") << 65000 << 300;
    }
    void absurdSizesAreRefusedBeforeAllocating() {
        QFETCH(int, width);
        QFETCH(int, height);
        const QByteArray file = withDeclaredSize(twoColourJpeg(), width, height);
        const QString expected =
            QStringLiteral("Picture too large: %1 x %2 pixels").arg(width).arg(height);
        // Only the type is checked here; the text is compared for decodeJpeg below.
        QVERIFY_THROWS_EXCEPTION(PictureError, readJpegSize(bytes(file)));
        try {
            decodeJpeg(bytes(file));
            QFAIL("no error raised");
        } catch (const PictureError& raised) {
            QCOMPARE(QString::fromUtf8(raised.what()), expected);
        }
    }

    // Damaged bytes anywhere give either an error or a picture of the declared size.
    void damagedFilesNeverGiveAWrongSizedPicture() {
        const QByteArray good = jpegFile(patternImage(24, 16), 75);
        for (qsizetype at = 0; at < good.size(); ++at) {
            // Flipping bits with 0x55 always changes the byte. The values 0x00 and 0xff may equal
            // the one already there, in which case the file is undamaged and simply has to decode.
            for (const char damage : {'\x00', '\xff', char(good[at] ^ 0x55)}) {
                const QByteArray file = withByte(good, at, damage);
                try {
                    const JpegSize size = readJpegSize(bytes(file));
                    // The size may read well and the decode still fail; that is accepted as long
                    // as it raises a PictureError, since another exception type is not caught
                    // here.
                    const RgbImage image = decodeJpeg(bytes(file));
                    QCOMPARE(image.width, size.width);
                    QCOMPARE(image.height, size.height);
                    QCOMPARE(image.rgb.size(), std::size_t(size.width) * size.height * 3);
                } catch (const PictureError& error) {
                    QVERIFY(!QByteArray(error.what()).isEmpty());
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestJpegDecoder)
#include "tst_jpeg_decoder.moc"
