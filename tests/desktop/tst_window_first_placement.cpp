#include "desktop/first_placement.h"

#include <QTest>

// Where the window goes when first shown, and its one correction, as window managers tell
// their frames: before mapping, after mapping, never, or in passing as nonsense.
class TestWindowFirstPlacement : public QObject {
    Q_OBJECT

private slots:
    void shownWithTheFrameKnown_data();
    void shownWithTheFrameKnown();
    void frameToldAfterMapping_data();
    void frameToldAfterMapping();
    void correctedOnlyOnce();
    void centredInDevicePixels_data();
    void centredInDevicePixels();
};

namespace {

const QRect screen(0, 0, 1280, 1024);
const QSize client(642, 360);

} // namespace

void TestWindowFirstPlacement::shownWithTheFrameKnown_data() {
    QTest::addColumn<std::optional<QMargins>>("frame");
    QTest::addColumn<QPoint>("clientTopLeft");
    QTest::addColumn<bool>("settled");

    // Outer 644 x 384: corner at 318, 320, the client area inside by the frame's left and top.
    QTest::newRow("told before mapping")
        << std::optional(QMargins(1, 22, 1, 1)) << QPoint(319, 342) << true;
    QTest::newRow("no frame at all") << std::optional(QMargins()) << QPoint(319, 332) << true;
    QTest::newRow("not told: the client area alone is centred")
        << std::optional<QMargins>() << QPoint(319, 332) << false;
    QTest::newRow("a frame smaller than the window is no frame")
        << std::optional(QMargins(-320, -180, -321, -179)) << QPoint(319, 332) << false;
}

void TestWindowFirstPlacement::shownWithTheFrameKnown() {
    QFETCH(std::optional<QMargins>, frame);
    QFETCH(QPoint, clientTopLeft);
    QFETCH(bool, settled);
    desktop::FirstPlacement placement(screen, client);
    QCOMPARE(placement.whenShown(frame), clientTopLeft);
    QCOMPARE(placement.settled(), settled);
}

void TestWindowFirstPlacement::frameToldAfterMapping_data() {
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("standsAt");
    QTest::addColumn<std::optional<QPoint>>("movedTo");

    const QMargins fluxbox(1, 20, 1, 1);
    QTest::newRow("client area kept where it was put")
        << fluxbox << QPoint(319, 332) << std::optional(QPoint(319, 341));
    QTest::newRow("frame's corner kept where the client was put")
        << fluxbox << QPoint(320, 352) << std::optional(QPoint(319, 341));
    QTest::newRow("a pixel off while the window manager frames it")
        << fluxbox << QPoint(319, 331) << std::optional(QPoint(319, 341));
    QTest::newRow("moved by the learner meanwhile")
        << fluxbox << QPoint(100, 80) << std::optional<QPoint>();
    QTest::newRow("moved a little further than framing moves it")
        << fluxbox << QPoint(319, 354) << std::optional<QPoint>();
    QTest::newRow("no frame after all")
        << QMargins() << QPoint(319, 332) << std::optional<QPoint>();
    QTest::newRow("nonsense frame")
        << QMargins(0, -1, 0, 0) << QPoint(319, 332) << std::optional<QPoint>();
}

void TestWindowFirstPlacement::frameToldAfterMapping() {
    QFETCH(QMargins, frame);
    QFETCH(QPoint, standsAt);
    QFETCH(std::optional<QPoint>, movedTo);
    desktop::FirstPlacement placement(screen, client);
    placement.whenShown(std::nullopt);
    QCOMPARE(placement.whenFrameKnown(frame, standsAt), movedTo);
}

void TestWindowFirstPlacement::correctedOnlyOnce() {
    desktop::FirstPlacement placement(screen, client);
    placement.whenShown(std::nullopt);
    QVERIFY(placement.whenFrameKnown(QMargins(5, 29, 5, 5), QPoint(319, 332)));
    QVERIFY(placement.settled());
    // A frame changed later (a new theme, the window shaded) leaves the window where it is.
    QCOMPARE(placement.whenFrameKnown(QMargins(1, 20, 1, 1), QPoint(314, 344)),
             std::optional<QPoint>());

    desktop::FirstPlacement toldBefore(screen, client);
    toldBefore.whenShown(QMargins(1, 22, 1, 1));
    QCOMPARE(toldBefore.whenFrameKnown(QMargins(5, 29, 5, 5), QPoint(319, 342)),
             std::optional<QPoint>());
}

void TestWindowFirstPlacement::centredInDevicePixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<std::optional<QMargins>>("frameBefore");
    QTest::addColumn<std::optional<QMargins>>("frameAfter");
    QTest::addColumn<QPoint>("clientTopLeft");

    // Frames in device pixels as X tells them; screen and result in Qt's pixels. Each row worked
    // out by hand: the outer size centred on the screen in device pixels, the client area's
    // corner divided by the ratio and rounded, halves away from zero.
    const QRect wide(0, 0, 1280, 800); // 2560 x 1600 at 200 %
    QTest::newRow("200 %, frame told before mapping: device corner 637, 425")
        << 2.0 << wide << std::optional(QMargins(1, 29, 1, 1)) << std::optional<QMargins>()
        << QPoint(319, 227);
    QTest::newRow("200 %, Breeze's frame told after mapping: device client 638, 460")
        << 2.0 << wide << std::optional<QMargins>() << std::optional(QMargins(0, 41, 0, 0))
        << QPoint(319, 230);
    QTest::newRow("300 %: device client 957, 703")
        << 3.0 << wide << std::optional(QMargins(3, 90, 3, 3)) << std::optional<QMargins>()
        << QPoint(319, 234);
    QTest::newRow("150 %: device client 478, 344")
        << 1.5 << wide << std::optional(QMargins(2, 30, 2, 2)) << std::optional<QMargins>()
        << QPoint(319, 229);
    QTest::newRow("125 %, no frame: client 803 x 450 device pixels at 398, 415")
        << 1.25 << screen << std::optional(QMargins()) << std::optional<QMargins>()
        << QPoint(318, 332);
    QTest::newRow("200 % on a screen narrower than the window: frame's corner kept at 0")
        << 2.0 << QRect(0, 0, 640, 480) << std::optional(QMargins(1, 29, 1, 1))
        << std::optional<QMargins>() << QPoint(1, 67);
}

void TestWindowFirstPlacement::centredInDevicePixels() {
    QFETCH(qreal, ratio);
    QFETCH(QRect, screen);
    QFETCH(std::optional<QMargins>, frameBefore);
    QFETCH(std::optional<QMargins>, frameAfter);
    QFETCH(QPoint, clientTopLeft);
    desktop::FirstPlacement placement(screen, client, ratio);
    const QPoint shown = placement.whenShown(frameBefore);
    if (!frameAfter) {
        QCOMPARE(shown, clientTopLeft);
        return;
    }
    const QPoint standsAt(qRound(shown.x() * ratio), qRound(shown.y() * ratio));
    QCOMPARE(placement.whenFrameKnown(*frameAfter, standsAt), std::optional(clientTopLeft));
}

QTEST_APPLESS_MAIN(TestWindowFirstPlacement)
#include "tst_window_first_placement.moc"
