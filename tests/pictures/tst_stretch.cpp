/*
 * Checks the arithmetic that fits a picture of one size into a control of another: which picture
 * column or row a control position shows, which control area shows given picture pixels, and what
 * a stretched part contains. The first two tests pin stretchSource, once by fixed numbers and once
 * by the rounding rule that landsOn computes separately. The pixel test then uses stretchSource as
 * its reference, so its result means something only while those two pass.
 */
#include "pictures/stretch.h"

#include <QtTest>

#include <cstdlib>

using namespace pictures;

namespace {

// Each pixel tells its own column and row.
QImage positionImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Red and green hold the low eight bits; blue holds the multiples of 256, the column's in its
    // upper four bits and the row's in its lower four. Pixel (300, 10) becomes red 44, green 10,
    // blue 16. Neither side may exceed 4096, or blue overflows.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, x / 256 * 16 + y / 256));
    return image;
}

// Whether x * W / w rounds to c, halves to the even neighbour: |2xW - 2cw| < w, or = w
// with c even.
bool landsOn(int x, int w, int W, int c) {
    // Integers keep the half case exact. Column 230 of 460 over 449 falls on 224.5: for c = 224
    // the distance is |206540 - 206080| = 460, equal to w, and c is even, so it lands there; for c
    // = 225 it is 460 again, but c is odd.
    const long distance = std::abs(2L * x * W - 2L * c * w);
    return distance < w || (distance == w && c % 2 == 0);
}

// Undoes positionImage: blue 16 gives 16 / 16 * 256 = 256, and red 44 added makes column 300
// again.
QPoint positionOf(QRgb pixel) {
    return {qRed(pixel) + qBlue(pixel) / 16 * 256, qGreen(pixel) + qBlue(pixel) % 16 * 256};
}

} // namespace

// Each _data function fills the table for the test of the same name, which runs once per row.
class TestStretch : public QObject {
    Q_OBJECT

private slots:
    void sourceOfAControlPosition_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("pictureSize");
        QTest::addColumn<int>("controlSize");
        QTest::addColumn<int>("source");
        // The practice surface: 460 picture columns over 449 control columns. Picture column x
        // belongs at control column round(x * 449 / 460); 20 and 21 both land on 20.
        QTest::newRow("surface left edge") << 0 << 460 << 449 << 0;
        QTest::newRow("surface column 1") << 1 << 460 << 449 << 1;
        QTest::newRow("surface column 19") << 19 << 460 << 449 << 19;
        QTest::newRow("surface column 20") << 20 << 460 << 449 << 20;
        // Column 21 falls on 20.497 and loses to column 20, the first to land there; column 22
        // falls on 21.47 and is shown next.
        QTest::newRow("surface column 21") << 21 << 460 << 449 << 22;
        QTest::newRow("surface column 40") << 40 << 460 << 449 << 41;
        QTest::newRow("surface column 437") << 437 << 460 << 449 << 448;
        QTest::newRow("surface right edge") << 448 << 460 << 449 << 459;
        QTest::newRow("surface rows one to one") << 117 << 233 << 233 << 117;
        QTest::newRow("surface last row") << 232 << 233 << 233 << 232;
        // The cover: 190 picture rows over 100 control rows.
        QTest::newRow("cover row 1") << 1 << 190 << 100 << 1;
        QTest::newRow("cover row 2") << 2 << 190 << 100 << 3;
        // Rows 188 and 189 both round to 99 and the first is shown, so the picture's last row is
        // dropped.
        QTest::newRow("cover last row") << 99 << 190 << 100 << 188;
        // Growing repeats each picture column.
        // Picture column 1 of 2 lands on 2.5, which rounds to 2.
        QTest::newRow("2 over 5, position 1") << 1 << 2 << 5 << 0;
        QTest::newRow("2 over 5, position 2") << 2 << 2 << 5 << 1;
        QTest::newRow("2 over 5, position 4") << 4 << 2 << 5 << 1;
    }
    void sourceOfAControlPosition() {
        QFETCH(int, position);
        QFETCH(int, pictureSize);
        QFETCH(int, controlSize);
        QFETCH(int, source);
        QCOMPARE(stretchSource(position, pictureSize, controlSize), source);
    }

    // Every picture column shown appears exactly where x * W / w rounds to (halves to even),
    // in order, and each is shown at most once when shrinking.
    void shownColumnsSitAtTheirScaledPosition_data() {
        QTest::addColumn<int>("pictureSize");
        QTest::addColumn<int>("controlSize");
        QTest::newRow("460 over 449") << 460 << 449;
        QTest::newRow("190 over 100") << 190 << 100;
        QTest::newRow("233 over 233") << 233 << 233;
        QTest::newRow("7 over 31") << 7 << 31;
        QTest::newRow("1 over 9") << 1 << 9;
        // Columns 0 to 4 round to 0 and the rest to 1, beyond the single control column, so column
        // 0 is shown.
        QTest::newRow("9 over 1") << 9 << 1;
    }
    void shownColumnsSitAtTheirScaledPosition() {
        QFETCH(int, pictureSize);
        QFETCH(int, controlSize);
        // -1 is no picture column, so position 0 is checked against landsOn too.
        int previous = -1;
        for (int c = 0; c < controlSize; ++c) {
            const int x = stretchSource(c, pictureSize, controlSize);
            QVERIFY(x >= 0 && x < pictureSize);
            QVERIFY(x >= previous);
            // A repeat is exempt: when growing, only the first control column that shows x is the
            // one x lands on.
            if (x != previous)
                QVERIFY2(landsOn(x, pictureSize, controlSize, c), qPrintable(QString::number(c)));
            previous = x;
        }
        if (controlSize >= pictureSize)
            QCOMPARE(previous, pictureSize - 1); // growing drops nothing
    }

    void areaShowingPicturePixels_data() {
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("controlSize");
        QTest::addColumn<QRect>("area");
        const QSize photo(460, 233);
        const QSize surface(449, 233);
        QTest::newRow("column 448")
            << QRect(448, 10, 1, 5) << photo << surface << QRect(437, 10, 1, 5);
        QTest::newRow("left edge") << QRect(0, 0, 3, 3) << photo << surface << QRect(0, 0, 3, 3);
        QTest::newRow("whole picture")
            << QRect(QPoint(0, 0), photo) << photo << surface << QRect(QPoint(0, 0), surface);
        // Clipping to the picture leaves columns 450 to 459 and rows 0 to 4; those columns land on
        // 439 to 448.
        QTest::newRow("partly outside")
            << QRect(450, -5, 100, 10) << photo << surface << QRect(439, 0, 10, 5);
        // Columns 20 and 21 both land on control column 20, which shows 20.
        QTest::newRow("dropped column") << QRect(21, 0, 1, 1) << photo << surface << QRect();
        QTest::newRow("beside a dropped column")
            << QRect(20, 0, 2, 1) << photo << surface << QRect(20, 0, 1, 1);
        QTest::newRow("outside") << QRect(500, 0, 10, 10) << photo << surface << QRect();
        // Picture column 1 is shown at positions 2, 3 and 4, and the area must span all its
        // repeats.
        QTest::newRow("grown") << QRect(1, 1, 1, 1) << QSize(2, 2) << QSize(5, 5)
                               << QRect(2, 2, 3, 3);
    }
    void areaShowingPicturePixels() {
        QFETCH(QRect, pixels);
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, controlSize);
        QFETCH(QRect, area);
        const QRect shown = stretchedArea(pixels, pictureSize, controlSize);
        // Empty rectangles can differ in their coordinates and then compare unequal, so only
        // emptiness is checked.
        if (area.isEmpty())
            QVERIFY(shown.isEmpty());
        else
            QCOMPARE(shown, area);
    }

    void stretchedPixelsComeFromTheirSource_data() {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("controlSize");
        QTest::addColumn<QRect>("part");
        QTest::newRow("surface, whole")
            << QSize(460, 233) << QSize(449, 233) << QRect(0, 0, 449, 233);
        QTest::newRow("surface, right strip")
            << QSize(460, 233) << QSize(449, 233) << QRect(430, 100, 19, 30);
        QTest::newRow("cover") << QSize(153, 190) << QSize(153, 100) << QRect(0, 0, 153, 100);
        QTest::newRow("growing") << QSize(30, 20) << QSize(95, 61) << QRect(5, 7, 60, 40);
        // Only (10, 5) to (14, 9) lies inside the 15 x 10 control, so a 5 x 5 image is expected.
        QTest::newRow("part beyond the control")
            << QSize(30, 20) << QSize(15, 10) << QRect(10, 5, 20, 20);
    }
    void stretchedPixelsComeFromTheirSource() {
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, controlSize);
        QFETCH(QRect, part);
        const QImage picture = positionImage(pictureSize.width(), pictureSize.height());
        const QImage stretched = stretchedPart(picture, controlSize, part);
        const QRect area = part & QRect(QPoint(0, 0), controlSize);
        QCOMPARE(stretched.size(), area.size());
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                // Pixel (0, 0) of the result is the top left of the clipped area, so that offset
                // is added before asking for the source.
                const QPoint expected(
                    stretchSource(area.left() + x, pictureSize.width(), controlSize.width()),
                    stretchSource(area.top() + y, pictureSize.height(), controlSize.height()));
                QCOMPARE(positionOf(stretched.pixel(x, y)), expected);
            }
    }
};

QTEST_GUILESS_MAIN(TestStretch)
#include "tst_stretch.moc"
