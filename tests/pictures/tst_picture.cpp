/*
 * Checks how a picture holds its file, decodes it on demand, shares data with its copies and is
 * drawn on through its canvas. Copies share data until one of them is drawn on, and the tests
 * compare pixels, image cache keys and sharing before and after to show that the source stays as
 * it was. The drawing tests make known lines on lossless bitmaps and compare the result with the
 * untouched background. Errors must come from the header at construction, or later from the first
 * need for pixels, and a failed decode must be remembered.
 */
#include "pictures/picture.h"
#include "sample_files.h"

#include <QtTest>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

using namespace pictures;

namespace {

const QColor purple(128, 0, 128);

// A JPEG whose header reads fine but whose pixels libjpeg refuses to decode.
QByteArray undecodableJpeg() {
    QByteArray file = jpegFile(patternImage(40, 30));
    file[sofStart(file) + 12] = 3; // first component: undefined quantisation table
    return file;
}

// Bitmaps lose nothing when written, so pixels can be compared exactly with the image they came
// from.
Picture bitmapPicture(const QImage& image) {
    return Picture::fromFileBytes(bmpFile(image));
}

// Pixels that differ between two images of the same size.
QList<QPoint> changedPixels(const QImage& before, const QImage& after) {
    QList<QPoint> changed;
    // Both images must have the same size, because the loop follows the first one and reads the
    // second at the same points.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed << QPoint(x, y);
    return changed;
}

// Uniting starts from a null rectangle, which adds nothing of its own, so no points give a null
// result and a single point gives a 1 x 1 square.
QRect boundsOf(const QList<QPoint>& points) {
    QRect bounds;
    for (const QPoint& p : points)
        bounds |= QRect(p, QSize(1, 1));
    return bounds;
}

// Draws through the picture's own canvas and returns the rectangle lineTo reports as touched.
// Afterwards the canvas keeps the purple colour, the width and the end point, which later checks
// in some tests rely on.
QRect drawPurple(Picture& picture, QPoint from, QPoint to, int width = 6) {
    Canvas& canvas = picture.canvas();
    canvas.setPenColor(purple);
    canvas.setPenWidth(width);
    canvas.moveTo(from.x(), from.y());
    return canvas.lineTo(to.x(), to.y());
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void headerGivesKindAndSizeWithoutDecoding_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<PictureKind>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("jpeg") << jpegFile(patternImage(153, 190)) << PictureKind::Jpeg
                              << QSize(153, 190);
        QTest::newRow("bitmap") << bmpFile(patternImage(460, 233)) << PictureKind::Bitmap
                                << QSize(460, 233);
        QTest::newRow("jpeg that cannot decode")
            << undecodableJpeg() << PictureKind::Jpeg << QSize(40, 30);
        QTest::newRow("built-in card")
            << sourceFile("assets/cards/01.jpg") << PictureKind::Jpeg << QSize(153, 190);
    }
    void headerGivesKindAndSizeWithoutDecoding() {
        QFETCH(QByteArray, file);
        QFETCH(PictureKind, kind);
        QFETCH(QSize, size);
        const Picture picture = Picture::fromFileBytes(file);
        QCOMPARE(picture.kind(), kind);
        QCOMPARE(picture.width(), size.width());
        QCOMPARE(picture.height(), size.height());
        QVERIFY(!picture.isEmpty());
        // For the JPEG that cannot decode this holds only if nothing has tried to decode it yet,
        // so that row proves that kind and size come from the header.
        QVERIFY(!picture.decodeFailed());
    }

    void unreadableFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        // The errors show which reader took the file: bytes not recognised as a bitmap, even no
        // bytes at all, end as JPEG errors.
        QTest::newRow("empty") << QByteArray()
                               << QStringLiteral("JPEG error #%1").arg(JERR_INPUT_EMPTY);
        QTest::newRow("garbage") << QByteArray("\x01\x02garbage", 9)
                                 << QStringLiteral("JPEG error #%1").arg(JERR_NO_SOI);
        // The headers take 54 of these 60 bytes, leaving 6 for pixels that need 4 * 12 = 48.
        QTest::newRow("cut bitmap")
            << bmpFile(patternImage(4, 4)).left(60) << QStringLiteral("Invalid bitmap");
    }
    void unreadableFilesAreRefused() {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        try {
            Picture::fromFileBytes(file);
            QFAIL("no error raised");
        } catch (const PictureError& raised) {
            QCOMPARE(QString::fromUtf8(raised.what()), error);
        }
    }

    void emptyPictureHasNothingToShow() {
        Picture picture;
        QCOMPARE(picture.kind(), PictureKind::None);
        QVERIFY(picture.isEmpty());
        QVERIFY(picture.pixels().isNull());
        // Two empty pictures have no data in common, so they do not count as sharing.
        QVERIFY(!picture.sharesDataWith(Picture()));
        // A line on an empty picture touches nothing but still moves the pen, as the next check
        // shows.
        QCOMPARE(picture.canvas().lineTo(10, 10), QRect());
        QCOMPARE(picture.canvas().penPos(), QPoint(10, 10));
    }

    void decodedPixelsMatchTheFile() {
        const QImage image = patternImage(31, 17);
        const Picture picture = bitmapPicture(image);
        // The format is checked on its own first, since an image in another format would make the
        // comparison below fail without saying why.
        QCOMPARE(picture.pixels().format(), QImage::Format_RGB32);
        QCOMPARE(picture.pixels(), image);
    }

    void copiesShareTheFileButDecodeForThemselves() {
        const Picture source = Picture::fromFileBytes(jpegFile(patternImage(64, 48)));
        Picture copy = source;
        QVERIFY(copy.sharesDataWith(source));
        QVERIFY(source.sharesDataWith(copy));
        const QImage decoded = copy.pixels();
        QCOMPARE(decoded.size(), QSize(64, 48));
        QCOMPARE(source.pixels(), decoded);
        // Sharing means holding the same data: a second picture made from equal bytes does not
        // count.
        QVERIFY(!copy.sharesDataWith(Picture::fromFileBytes(jpegFile(patternImage(64, 48)))));
        // The pixels go with the picture that decoded them: nothing stays behind in the source.
        const qint64 cacheKey = copy.pixels().cacheKey();
        // An unchanged key means that the second call returned the image already decoded instead
        // of decoding again.
        QCOMPARE(copy.pixels().cacheKey(), cacheKey);
        QVERIFY(source.pixels().cacheKey() != cacheKey);
        copy = Picture();
        QVERIFY(copy.pixels().isNull());
    }

    void copiesOfABitmapShareItsDecodedPixels() {
        const Picture photo = bitmapPicture(patternImage(46, 23));
        const Picture shown = photo;
        // Unlike the JPEG copies above, which decode separately, both bitmap pictures must hand
        // out the same image data, so their keys are equal.
        QCOMPARE(shown.pixels().cacheKey(), photo.pixels().cacheKey());
    }

    void drawingOnACopyLeavesTheSourceUnchanged_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("bitmap") << bmpFile(patternImage(460, 233));
        QTest::newRow("jpeg") << jpegFile(patternImage(153, 190));
    }
    void drawingOnACopyLeavesTheSourceUnchanged() {
        QFETCH(QByteArray, file);
        const Picture source = Picture::fromFileBytes(file);
        // A deep copy with its own memory; a plain one would share the source's pixels and could
        // hide a change to them.
        const QImage before = source.pixels().copy();

        Picture copy = source;
        drawPurple(copy, QPoint(10, 10), QPoint(100, 80));
        // The first line ends the sharing, for either kind of file.
        QVERIFY(!copy.sharesDataWith(source));
        QCOMPARE(source.pixels(), before);
        QVERIFY(copy.pixels() != before);

        // A fresh copy of the source starts from the clean pixels again.
        const Picture again = source;
        QCOMPARE(again.pixels(), before);
    }

    void aDrawnPictureKeepsItsOwnPixels() {
        Picture picture = bitmapPicture(plainImage(50, 30, Qt::white));
        drawPurple(picture, QPoint(5, 5), QPoint(20, 5));
        // Takes the address of the image object itself, to see whether the second line replaces
        // it.
        const QImage* drawn = &picture.pixels();
        drawPurple(picture, QPoint(5, 20), QPoint(20, 20));
        QCOMPARE(&picture.pixels(), drawn); // no copy on later lines
        QCOMPARE(picture.pixels().pixelColor(10, 5), purple);
        QCOMPARE(picture.pixels().pixelColor(10, 20), purple);
    }

    void everyCopyStartsWithAFreshCanvas() {
        Picture source = bitmapPicture(plainImage(20, 20, Qt::white));
        drawPurple(source, QPoint(1, 1), QPoint(7, 9));
        Picture constructed(source);
        Picture assigned = bitmapPicture(plainImage(5, 5, Qt::white));
        // Leaves this picture's pen purple, 6 wide and at (3, 3), so the assignment has something
        // to reset.
        drawPurple(assigned, QPoint(0, 0), QPoint(3, 3));
        assigned = source;
        for (Picture* copy : {&constructed, &assigned}) {
            Canvas& canvas = copy->canvas();
            QCOMPARE(canvas.penColor(), QColor(Qt::black));
            QCOMPARE(canvas.penWidth(), 1);
            QCOMPARE(canvas.penPos(), QPoint(0, 0));
        }
        // Copying resets only the copy: the source's pen is still where its line ended, with the
        // width drawPurple gave it.
        QCOMPARE(source.canvas().penPos(), QPoint(7, 9));
        QCOMPARE(source.canvas().penWidth(), 6);
    }

    // The window may keep its surface's canvas while the surface gets a fresh picture.
    void aKeptCanvasDrawsOnTheCurrentPicture() {
        const Picture photo = bitmapPicture(plainImage(30, 20, Qt::white));
        Picture surface = photo;
        // The reference is taken before the assignment and used after it, so assigning must reset
        // this canvas in place and not replace it.
        Canvas& canvas = surface.canvas();
        canvas.setPenWidth(3);
        surface = photo;
        // The width of 3 is gone, since an assigned picture starts with a fresh pen.
        QCOMPARE(canvas.penWidth(), 1);
        canvas.setPenColor(purple);
        canvas.lineTo(20, 15);
        // The pen was put back to (0, 0), so the line to (20, 15) is at height 7.5 when x is 10,
        // which falls in pixel row 7. The photo shares the same origin and must stay white there.
        QCOMPARE(surface.pixels().pixelColor(10, 7), purple);
        QCOMPARE(photo.pixels().pixelColor(10, 7), QColor(Qt::white));

        // Moving, unlike copying, takes the pen along: the next line runs level from (20, 15) to
        // (0, 15) and so passes (10, 15).
        Picture moved = std::move(surface);
        moved.canvas().lineTo(0, 15);
        QCOMPARE(moved.pixels().pixelColor(10, 15), purple); // pen kept its colour and place
    }

    void linesCopyThePenColourExactly_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("diagonal") << QPoint(12, 7) << QPoint(140, 90);
        QTest::newRow("steep") << QPoint(60, 2) << QPoint(67, 110);
        QTest::newRow("horizontal") << QPoint(3, 50) << QPoint(150, 50);
    }
    void linesCopyThePenColourExactly() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        // The pattern's green is never below 10, so no background pixel equals the purple pen, and
        // a covered pixel always counts as changed.
        const QImage background = patternImage(160, 120);
        Picture picture = bitmapPicture(background);
        const QRect touched = drawPurple(picture, from, to);
        const QImage& drawn = picture.pixels();
        const QList<QPoint> changed = changedPixels(background, drawn);
        QVERIFY(changed.size() > 6 * (to - from).manhattanLength() / 2);
        for (const QPoint& p : changed)
            QCOMPARE(drawn.pixelColor(p), purple); // never a blend of pen and background
        // The returned rectangle has to cover all changed pixels, or a caller repainting just that
        // part would leave stale ones on screen.
        QVERIFY(touched.contains(boundsOf(changed)));
    }

    void aSixPixelPenHasRoundEnds() {
        Picture picture = bitmapPicture(plainImage(60, 40, Qt::white));
        drawPurple(picture, QPoint(20, 20), QPoint(40, 20));
        const QImage& drawn = picture.pixels();
        const auto isPurple = [&](int x, int y) { return drawn.pixelColor(x, y) == purple; };

        // Counted at x = 30, midway between the end points, where the rounded ends have no
        // influence.
        int thickness = 0;
        for (int y = 0; y < 40; ++y)
            thickness += isPurple(30, y);
        QCOMPARE(thickness, 6);
        // The ends reach beyond both end points ...
        QVERIFY(isPurple(18, 20) && isPurple(42, 20));
        // ... and are rounded: a square end would fill these corners.
        QVERIFY(!isPurple(17, 17) && !isPurple(43, 17));
        // Six rows around y = 20 are rows 17 to 22, so the lower corners lie at 22 and not at 23.
        QVERIFY(!isPurple(17, 22) && !isPurple(43, 22));
    }

    void aLineWithoutLengthLeavesNoMark() {
        const QImage background = patternImage(40, 40);
        Picture picture = bitmapPicture(background);
        // Even a wide pen with round ends must not leave a dot when start and end are the same;
        // the pen position is still set.
        drawPurple(picture, QPoint(20, 20), QPoint(20, 20));
        QCOMPARE(picture.pixels(), background);
        QCOMPARE(picture.canvas().penPos(), QPoint(20, 20));
    }

    void linesAreClippedToThePicture_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("marked");
        // Each marked point lies on the visible part of its line: here the last column of the 100
        // x 50 picture, then the top left pixel, then the bottom right one, nine steps along the
        // diagonal from (90, 40).
        QTest::newRow("across, both ends outside")
            << QPoint(-50, 10) << QPoint(600, 10) << QPoint(99, 10);
        QTest::newRow("into the left edge") << QPoint(-30, -30) << QPoint(5, 5) << QPoint(0, 0);
        QTest::newRow("beyond the bottom right")
            << QPoint(90, 40) << QPoint(140, 90) << QPoint(99, 49);
    }
    void linesAreClippedToThePicture() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, marked);
        const QImage background = plainImage(100, 50, Qt::white);
        Picture picture = bitmapPicture(background);
        const QRect touched = drawPurple(picture, from, to);
        QCOMPARE(picture.pixels().size(), QSize(100, 50));
        QCOMPARE(picture.pixels().pixelColor(marked), purple);
        // The reported rectangle is clipped as well, so it can be used directly as an area of the
        // picture.
        QVERIFY(picture.pixels().rect().contains(touched));
        QVERIFY(touched.contains(boundsOf(changedPixels(background, picture.pixels()))));
        // Only the marks are clipped. The pen moves to the requested end point, so a following
        // line starts from there and keeps its true slope.
        QCOMPARE(picture.canvas().penPos(), to);
    }

    void aLineOutsideThePictureTouchesNothing() {
        const QImage background = plainImage(100, 50, Qt::white);
        Picture picture = bitmapPicture(background);
        // Both ends lie to the right of the picture, so the touched rectangle must be empty as
        // well as the pixels unchanged.
        QVERIFY(drawPurple(picture, QPoint(200, 10), QPoint(300, 80)).isEmpty());
        QCOMPARE(picture.pixels(), background);
    }

    void aFailedDecodeIsRememberedBySharingCopies() {
        const Picture source = Picture::fromFileBytes(undecodableJpeg());
        // Made before anything is decoded, so it can learn of the failure only through the data it
        // shares with the source.
        const Picture earlyCopy = source;
        const QString expected = QStringLiteral("JPEG error #%1").arg(JERR_NO_QUANT_TABLE);
        // The second round shows that a remembered failure raises the same error again and does
        // not return an empty image.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                source.pixels();
                QFAIL("no error raised");
            } catch (const PictureError& raised) {
                QCOMPARE(QString::fromUtf8(raised.what()), expected);
            }
        }
        QVERIFY(source.decodeFailed());
        QVERIFY(earlyCopy.decodeFailed());
        Picture lateCopy = source;
        QVERIFY(lateCopy.decodeFailed());
        // Drawing needs the decoded pixels, so it must raise the error too.
        QVERIFY_THROWS_EXCEPTION(PictureError, lateCopy.canvas().lineTo(5, 5));
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
