// The stored form of every built-in picture: baseline JFIF cards and legend with the standard
// quality-75 tables, 24-bit bottom-up bitmaps for the cover and the background.

#include "picture_files.h"

#include "deck/card_sizes.h"

#include <QtTest>

#include <cstdio>
#include <jpeglib.h>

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

// libjpeg's own quality-75 quantisation and standard Huffman tables, as a reference.
struct ReferenceTables {
    // Fills in a compressor's settings without ever starting it, so neither a picture nor a
    // destination is needed. The input colour space has to be set before jpeg_set_defaults, which
    // derives the JPEG colour space from it.
    ReferenceTables() {
        jpeg_compress_struct cinfo{};
        jpeg_error_mgr error{};
        cinfo.err = jpeg_std_error(&error);
        jpeg_create_compress(&cinfo);
        cinfo.in_color_space = JCS_RGB;
        cinfo.input_components = 3;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, 75, TRUE);
        for (int t = 0; t < 2; ++t) {
            // Copied by value, because the destroy call below frees the tables the pointers lead
            // to. Index 0 is luminance, 1 chrominance.
            quant[t] = *cinfo.quant_tbl_ptrs[t];
            dc[t] = *cinfo.dc_huff_tbl_ptrs[t];
            ac[t] = *cinfo.ac_huff_tbl_ptrs[t];
        }
        jpeg_destroy_compress(&cinfo);
    }
    JQUANT_TBL quant[2];
    JHUFF_TBL dc[2];
    JHUFF_TBL ac[2];
};

// A table slot the file never filled is a null pointer and counts as different.
bool sameQuant(const JQUANT_TBL* a, const JQUANT_TBL& b) {
    return a && std::equal(a->quantval, a->quantval + DCTSIZE2, b.quantval);
}

// Entries 1 to 16 of bits say how many codes there are of each length; entry 0 is unused. Their
// sum is the number of symbols in huffval, and what lies beyond it is not compared.
bool sameHuffman(const JHUFF_TBL* a, const JHUFF_TBL& b) {
    if (!a || !std::equal(a->bits + 1, a->bits + 17, b.bits + 1))
        return false;
    int count = 0;
    for (int i = 1; i <= 16; ++i)
        count += b.bits[i];
    return std::equal(a->huffval, a->huffval + count, b.huffval);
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
    for (int n = deck::firstCard; n <= deck::lastCard; ++n)
        QTest::newRow(qPrintable(cardAssetName(n)))
            << cardAssetName(n) << deck::cardSize(n).width << deck::cardSize(n).height
            << (n <= 71 ? 200 : 72);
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
    // The walk ends early on a cut or broken header, so a last marker of SOS shows that it got
    // through.
    QCOMPARE(segments.last().marker, 0xDA);

    // JFIF 1.01 with the density in dots per inch, right after SOI.
    QCOMPARE(segments[1].marker, 0xE0);
    const QByteArray& app0 = segments[1].body;
    // Covers the fixed offsets read below, the last of them bytes 10 and 11.
    QVERIFY(app0.size() >= 14);
    // The explicit length keeps the closing zero byte, which is part of the identifier.
    QCOMPARE(app0.left(5), QByteArray("JFIF\0", 5));
    QCOMPARE(int(quint8(app0[5])), 1);
    QCOMPARE(int(quint8(app0[6])), 1);
    QCOMPARE(int(quint8(app0[7])), 1);
    QCOMPARE(int(bigEndian16(app0, 8)), dotsPerInch);
    QCOMPARE(int(bigEndian16(app0, 10)), dotsPerInch);

    // Exactly one frame, baseline (SOF0), 8-bit, three components sampled 2x2, 1x1, 1x1.
    QList<QByteArray> frames;
    // C4, C8 and CC lie within the range of the frame markers but don't start a frame. A frame of
    // another kind is still counted, with a 12-byte text in place of its body, so it fails the
    // size check of 15 below.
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
    // Each component takes three bytes from offset 6 on: its id, its sampling factors and its
    // quantisation table. The factors share a byte, horizontal in the high half and vertical in
    // the low one, so 0x22 means 2x2.
    QCOMPARE(int(quint8(sof[6 + 1])), 0x22);
    QCOMPARE(int(quint8(sof[9 + 1])), 0x11);
    QCOMPARE(int(quint8(sof[12 + 1])), 0x11);
}

void PictureFormat::jpegTables() {
    QFETCH(QString, file);
    // Built when the first row runs and kept for the rows after it.
    static const ReferenceTables reference;
    const QByteArray bytes = readAsset(file);

    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    // Reads up to the first scan, which loads the tables defined before it; no pixels are decoded.
    QCOMPARE(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);
    QVERIFY(!cinfo.progressive_mode);
    QVERIFY(!cinfo.arith_code);
    QCOMPARE(cinfo.num_components, 3);
    QCOMPARE(cinfo.jpeg_color_space, JCS_YCbCr);
    for (int c = 0; c < 3; ++c) {
        const jpeg_component_info& comp = cinfo.comp_info[c];
        // Both colour components are held against the one chrominance table.
        const int table = c == 0 ? 0 : 1; // luminance, chrominance
        // The slot is looked up through the component's own number, so the file may number its
        // tables as it likes; only their contents count.
        QVERIFY2(sameQuant(cinfo.quant_tbl_ptrs[comp.quant_tbl_no], reference.quant[table]),
                 qPrintable(QStringLiteral("quantisation table of component %1").arg(c)));
        QVERIFY2(sameHuffman(cinfo.dc_huff_tbl_ptrs[comp.dc_tbl_no], reference.dc[table]),
                 qPrintable(QStringLiteral("DC Huffman table of component %1").arg(c)));
        QVERIFY2(sameHuffman(cinfo.ac_huff_tbl_ptrs[comp.ac_tbl_no], reference.ac[table]),
                 qPrintable(QStringLiteral("AC Huffman table of component %1").arg(c)));
    }
    jpeg_destroy_decompress(&cinfo);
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
