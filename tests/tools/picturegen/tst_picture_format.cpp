// The stored form of every built-in picture: baseline JFIF cards and legend with the standard
// quality-75 tables, 24-bit bottom-up bitmaps for the cover and the background.

#include "picture_files.h"

#include "tools/picturegen/files/card_files.h"
#include "tools/picturegen/files/jpeg_encoder.h"

#include <QtTest>

namespace {

// The casts to quint8 keep bytes from 0x80 up from turning negative where char is signed.
quint16 bigEndian16(const QByteArray& b, qsizetype at) {
    return quint16((quint8(b[at]) << 8) | quint8(b[at + 1]));
}

// Starts at the highest byte and shifts it up as the lower ones follow, so the bytes 36 00 00 00
// (hex) give 54.
quint32 littleEndian(const QByteArray& b, qsizetype at, int bytes) {
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

struct Segment {
    int marker;
    QByteArray body; // without marker and length
};

// The marker segments from SOI up to and including SOS.
QList<Segment> headerSegments(const QByteArray& file) {
    QList<Segment> segments;
    // Without the SOI marker the list stays empty, which the caller's size check then catches.
    if (file.size() < 2 || quint8(file[0]) != 0xFF || quint8(file[1]) != 0xD8)
        return segments;
    segments.append(Segment{0xD8, {}});
    qsizetype at = 2;
    // Marker and length take four bytes, which must all be there before they are read.
    while (at + 4 <= file.size() && quint8(file[at]) == 0xFF) {
        const int marker = quint8(file[at + 1]);
        const int length = bigEndian16(file, at + 2);
        // The stored length counts its own two bytes but not the marker. A segment at 2 with
        // length 16 thus has a body of 14 bytes from 6 on, and the next marker stands at 20.
        segments.append(Segment{marker, file.mid(at + 4, length - 2)});
        // Compressed picture data follows SOS, which can't be walked as segments.
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return segments;
}

// The quantisation and Huffman tables, in the order they stand in the file: each a marker byte
// and the segment's body.
QList<QByteArray> tableSegments(const QByteArray& file) {
    QList<QByteArray> tables;
    for (const Segment& segment : headerSegments(file))
        if (segment.marker == 0xDB || segment.marker == 0xC4)
            tables.append(char(segment.marker) + segment.body);
    return tables;
}

// libjpeg's own quality-75 quantisation tables and standard Huffman tables, which its baseline
// writer puts into any picture it writes at that quality.
QList<QByteArray> referenceTables() {
    const pictures::RgbImage white{16, 16, std::vector<unsigned char>(16 * 16 * 3, 255)};
    const std::vector<unsigned char> file = picturegen::files::encodeJpeg(white, 75);
    return tableSegments(
        QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size())));
}

} // namespace

// The headers are read byte by byte, so that the stored form itself is tested, while the tables
// are left to libjpeg to parse. Both JPEG tests run over every card and the legend.
class PictureFormat : public QObject {
    Q_OBJECT

private slots:
    void jpegHeaders_data();
    void jpegHeaders();
    // Qt Test finds a test's rows by the _data suffix, so this lends jpegTables the same list. It
    // fetches only the file column.
    void jpegTables_data() { jpegHeaders_data(); }
    void jpegTables();
    void bitmapHeaders_data();
    void bitmapHeaders();
    void coverIsWhite();
};

void PictureFormat::jpegHeaders_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dotsPerInch");
    using namespace picturegen::files;
    for (int n = deck::firstCard; n <= deck::lastCard; ++n)
        QTest::newRow(qPrintable(cardAssetName(n)))
            << cardAssetName(n) << cardSize(n).width << cardSize(n).height << cardDotsPerInch(n);
    QTest::newRow("legend") << QStringLiteral("legend.jpg") << 150 << 190 << 72;
}

void PictureFormat::jpegHeaders() {
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, dotsPerInch);
    const QByteArray bytes = readAsset(file);
    QVERIFY2(bytes.size() >= 1376 && bytes.size() <= 4134,
             qPrintable(QStringLiteral("%1 bytes").arg(bytes.size())));

    const QList<Segment> segments = headerSegments(bytes);
    QVERIFY(segments.size() > 2);
    QCOMPARE(segments.first().marker, 0xD8);
    QCOMPARE(segments.last().marker, 0xDA);

    // JFIF 1.01 with the density in dots per inch, right after SOI.
    QCOMPARE(segments[1].marker, 0xE0);
    const QByteArray& app0 = segments[1].body;
    QVERIFY(app0.size() >= 14);
    QCOMPARE(app0.left(5), QByteArray("JFIF\0", 5));
    QCOMPARE(int(quint8(app0[5])), 1);
    QCOMPARE(int(quint8(app0[6])), 1);
    QCOMPARE(int(quint8(app0[7])), 1);
    QCOMPARE(int(bigEndian16(app0, 8)), dotsPerInch);
    QCOMPARE(int(bigEndian16(app0, 10)), dotsPerInch);

    // Exactly one frame, baseline (SOF0), 8-bit, three components sampled 2x2, 1x1, 1x1.
    QList<QByteArray> frames;
    for (const Segment& s : segments)
        if (s.marker >= 0xC0 && s.marker <= 0xCF && s.marker != 0xC4 && s.marker != 0xC8 &&
            s.marker != 0xCC)
            frames.append(s.marker == 0xC0 ? s.body : QByteArray("not baseline"));
    QCOMPARE(frames.size(), 1);
    const QByteArray& sof = frames.first();
    QCOMPARE(sof.size(), 6 + 3 * 3);
    QCOMPARE(int(quint8(sof[0])), 8);
    QCOMPARE(int(bigEndian16(sof, 1)), height);
    QCOMPARE(int(bigEndian16(sof, 3)), width);
    QCOMPARE(int(quint8(sof[5])), 3);
    QCOMPARE(int(quint8(sof[6 + 1])), 0x22);
    QCOMPARE(int(quint8(sof[9 + 1])), 0x11);
    QCOMPARE(int(quint8(sof[12 + 1])), 0x11);
    // Luminance quantised by table 0, both chrominance components by table 1.
    QCOMPARE(int(quint8(sof[6 + 2])), 0);
    QCOMPARE(int(quint8(sof[9 + 2])), 1);
    QCOMPARE(int(quint8(sof[12 + 2])), 1);
}

void PictureFormat::jpegTables() {
    QFETCH(QString, file);
    static const QList<QByteArray> reference = referenceTables();
    QCOMPARE(tableSegments(readAsset(file)), reference);
}

void PictureFormat::bitmapHeaders_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fileSize");
    // 153 pixels take 459 bytes, padded to 460 per row: 54 + 460 * 190 = 87454.
    QTest::newRow("cover") << QStringLiteral("cover.bmp") << 153 << 190 << 87454;
    QTest::newRow("background") << QStringLiteral("background.bmp") << 460 << 233 << 321594;
}

void PictureFormat::bitmapHeaders() {
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, fileSize);
    const QByteArray bytes = readAsset(file);
    // Comes first, so that the header offsets read below are sure to exist.
    QCOMPARE(bytes.size(), fileSize);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(littleEndian(bytes, 2, 4), quint32(fileSize));
    QCOMPARE(littleEndian(bytes, 10, 4), 54u); // pixels right after the headers
    QCOMPARE(littleEndian(bytes, 14, 4), 40u); // BITMAPINFOHEADER
    QCOMPARE(int(littleEndian(bytes, 18, 4)), width);
    QCOMPARE(int(littleEndian(bytes, 22, 4)), height); // positive: bottom-up
    QCOMPARE(littleEndian(bytes, 26, 2), 1u);
    QCOMPARE(littleEndian(bytes, 28, 2), 24u);
    QCOMPARE(littleEndian(bytes, 30, 4), 0u); // no compression
    QCOMPARE(littleEndian(bytes, 46, 4), 0u); // no colour table
    // Rounds up to a multiple of four: 459 becomes 460, while the background's 1380 stays as it
    // is.
    const int stride = (width * 3 + 3) / 4 * 4;
    QCOMPARE(54 + stride * height, fileSize);
}

void PictureFormat::coverIsWhite() {
    const QByteArray bytes = readAsset("cover.bmp");
    const int width = 153, height = 190, stride = (width * 3 + 3) / 4 * 4;
    // Ties the file to the size assumed here before the loop indexes into it.
    QCOMPARE(bytes.size(), 54 + stride * height);
    // Rows are stored bottom-up, so row 0 in a failure message is the lowest one. The padding byte
    // at the end of each row is left out.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x)
            if (quint8(bytes[54 + y * stride + x]) != 255)
                QFAIL(qPrintable(QStringLiteral("row %1, byte %2 not white").arg(y).arg(x)));
}

QTEST_APPLESS_MAIN(PictureFormat)
#include "tst_picture_format.moc"
