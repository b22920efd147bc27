#include "desktop/first_placement.h"

#include <QTest>

// Where the window goes when first shown, and its one correction, as window managers tell their
// frames (before mapping and then another, after mapping, never, or in passing as nonsense) and
// place windows (as asked, by their frame's corner, centred by their own rule, or elsewhere).
class TestWindowFirstPlacement : public QObject {
    Q_OBJECT

private slots:
    void shownWithTheFrameKnown_data();
    void shownWithTheFrameKnown();
    void frameKnownAfterMapping_data();
    void frameKnownAfterMapping();
    void toldComparedWithDrawn_data();
    void toldComparedWithDrawn();
    void moveFollowedUp_data();
    void moveFollowedUp();
    void correctedOnlyOnce();
    void reckonedAnewWithTheFrameAsItStands();
    void toldThenGrown();
    void centredInDevicePixels_data();
    void centredInDevicePixels();
};

namespace {

const QRect screen(0, 0, 1280, 1024);
const QRect wide(0, 0, 1280, 800); // 2560 x 1600 at 200 %
// On the 1280 x 1024 screen the client area alone is centred at (1280 - 642) / 2 = 319 and (1024 -
// 360) / 2 = 332, the place that recurs in the rows where no frame is known yet.
const QSize client(642, 360);

} // namespace

void TestWindowFirstPlacement::shownWithTheFrameKnown_data() {
    QTest::addColumn<std::optional<QMargins>>("frame");
    QTest::addColumn<QPoint>("clientTopLeft");

    // Outer 644 x 384: corner at 318, 320, the client area inside by the frame's left and top.
    QTest::newRow("told before mapping")
        << std::optional(QMargins(1, 22, 1, 1)) << QPoint(319, 342);
    QTest::newRow("no frame at all") << std::optional(QMargins()) << QPoint(319, 332);
    QTest::newRow("not told: the client area alone is centred")
        << std::optional<QMargins>() << QPoint(319, 332);
    QTest::newRow("a frame smaller than the window is no frame")
        << std::optional(QMargins(-320, -180, -321, -179)) << QPoint(319, 332);
}

void TestWindowFirstPlacement::shownWithTheFrameKnown() {
    QFETCH(std::optional<QMargins>, frame);
    QFETCH(QPoint, clientTopLeft);
    desktop::FirstPlacement placement(screen, client);
    QCOMPARE(placement.whenShown(frame), clientTopLeft);
    // Settled only once the frame drawn is known.
    QVERIFY(!placement.settled());
}

void TestWindowFirstPlacement::frameKnownAfterMapping_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("standsAt");
    QTest::addColumn<std::optional<QPoint>>("movedTo");

    // Frames and places as the window managers measured left them; each centred place worked out
    // by hand: the outer size centred on the screen, the client area inside it.
    const QMargins breeze(0, 41, 0, 0);
    QTest::newRow("told, centred by the window manager (kwin): outer 642 x 401 at 319, 311")
        << 1.0 << screen << breeze << QPoint(319, 352) << std::optional<QPoint>();
    QTest::newRow("told, placed by the window manager a pixel off centre")
        << 1.0 << screen << breeze << QPoint(320, 353) << std::optional(QPoint(319, 352));
    QTest::newRow("told, placed by the window manager two pixels off centre")
        << 1.0 << screen << breeze << QPoint(319, 354) << std::optional(QPoint(319, 352));
    QTest::newRow("told, placed near the centre by the window manager (wmaker): outer 644 x 387")
        << 1.0 << screen << QMargins(1, 26, 1, 1) << QPoint(318, 338)
        << std::optional(QPoint(319, 344));
    QTest::newRow("told, placed at the top-left by the window manager (fvwm3): outer 652 x 388")
        << 1.0 << screen << QMargins(5, 23, 5, 5) << QPoint(5, 23)
        << std::optional(QPoint(319, 341));
    QTest::newRow("told, no frame, placed at the top-left")
        << 1.0 << screen << QMargins() << QPoint(0, 0) << std::optional(QPoint(319, 332));
    const QMargins fluxbox(1, 20, 1, 1);
    QTest::newRow("told, the client area where the program centred it (fluxbox)")
        << 1.0 << screen << fluxbox << QPoint(319, 332) << std::optional(QPoint(319, 341));
    QTest::newRow("told, the frame's corner where the program centred the client area")
        << 1.0 << screen << fluxbox << QPoint(320, 352) << std::optional(QPoint(319, 341));
    QTest::newRow("told, elsewhere than the program put it")
        << 1.0 << screen << fluxbox << QPoint(100, 80) << std::optional(QPoint(319, 341));
    QTest::newRow("told no frame, the client area where the program centred it")
        << 1.0 << screen << QMargins() << QPoint(319, 332) << std::optional<QPoint>();
    QTest::newRow("frame window, placed at the top-left (blackbox): outer 644 x 393")
        << 1.0 << screen << QMargins(1, 23, 1, 10) << QPoint(1, 23)
        << std::optional(QPoint(319, 338));
    QTest::newRow("frame window, placed at the top-left (pekwm): outer 646 x 384")
        << 1.0 << screen << QMargins(2, 22, 2, 2) << QPoint(2, 22)
        << std::optional(QPoint(319, 342));
    QTest::newRow("frame window, the client area where asked (blackbox)")
        << 1.0 << screen << QMargins(1, 23, 1, 10) << QPoint(319, 332)
        << std::optional(QPoint(319, 338));
    QTest::newRow("frame window, its corner where the client area was asked (pekwm): not centred")
        << 1.0 << screen << QMargins(2, 22, 2, 2) << QPoint(321, 354)
        << std::optional(QPoint(319, 342));
    QTest::newRow("frame window, 10 px above the centre")
        << 1.0 << screen << QMargins(2, 18, 2, 2) << QPoint(319, 330)
        << std::optional(QPoint(319, 340));
    QTest::newRow("frame window, placed further from the centre than its frame's size")
        << 1.0 << screen << QMargins(2, 18, 2, 2) << QPoint(319, 319)
        << std::optional(QPoint(319, 340));
    QTest::newRow("frame window around the client area the program centred")
        << 1.0 << screen << QMargins(6, 31, 6, 6) << QPoint(319, 332)
        << std::optional(QPoint(319, 344));
    QTest::newRow("no frame window: no window manager")
        << 1.0 << screen << QMargins() << QPoint(319, 332) << std::optional<QPoint>();
    // At 200 % in device pixels: Breeze's frame is 73 high, outer 1284 x 793 at 638, 403.
    const QMargins breeze200(0, 73, 0, 0);
    QTest::newRow("200 %, told, centred by the window manager")
        << 2.0 << wide << breeze200 << QPoint(638, 476) << std::optional<QPoint>();
    QTest::newRow("200 %, told, centred by the window manager a device pixel off")
        << 2.0 << wide << breeze200 << QPoint(639, 477) << std::optional<QPoint>();
    QTest::newRow("200 %, told, placed at the top-left: device client 638, 476")
        << 2.0 << wide << breeze200 << QPoint(0, 73) << std::optional(QPoint(319, 238));
    QTest::newRow("200 %, frame window, placed at the top-left: device client 638, 453")
        << 2.0 << wide << QMargins(2, 46, 2, 20) << QPoint(2, 46)
        << std::optional(QPoint(319, 227));
}

void TestWindowFirstPlacement::frameKnownAfterMapping() {
    QFETCH(qreal, ratio);
    QFETCH(QRect, screen);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, standsAt);
    QFETCH(std::optional<QPoint>, movedTo);
    desktop::FirstPlacement placement(screen, client, ratio);
    placement.whenShown(std::nullopt);
    QCOMPARE(placement.whenFrameKnown(frame, standsAt), movedTo);
    // Reported again, moved as asked or not: no other move.
    const QPoint answer =
        movedTo ? QPoint(qRound(movedTo->x() * ratio), qRound(movedTo->y() * ratio)) : standsAt;
    QCOMPARE(placement.whenFrameKnown(frame, answer), std::optional<QPoint>());
}

void TestWindowFirstPlacement::toldComparedWithDrawn_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QMargins>("told");
    QTest::addColumn<QMargins>("drawn");
    QTest::addColumn<QPoint>("standsAt");
    QTest::addColumn<std::optional<QPoint>>("movedTo");

    // Asked before mapping to device 638, 490 (outer 1284 x 820 centred), drawn 74 high: outer
    // 1284 x 794 at 638, 403, the client area at device 638, 477, halved and rounded up.
    const QMargins toldByMutter(0, 100, 0, 0);
    QTest::newRow("200 %, a taller title bar told than drawn (mutter)")
        << 2.0 << wide << toldByMutter << QMargins(0, 74, 0, 0) << QPoint(638, 490)
        << std::optional(QPoint(319, 239));
    // Asked to 319, 332; drawn: outer 642 x 383 at 319, 320.
    QTest::newRow("no frame told, a title bar drawn (Enlightenment)")
        << 1.0 << screen << QMargins() << QMargins(0, 23, 0, 0) << QPoint(319, 332)
        << std::optional(QPoint(319, 343));
    // Asked to 319, 332; drawn 25 high, the frame's corner put there: outer 642 x 385 at 319, 319.
    QTest::newRow("no frame told, a title bar drawn, the frame's corner where asked")
        << 1.0 << screen << QMargins() << QMargins(0, 25, 0, 0) << QPoint(319, 357)
        << std::optional(QPoint(319, 344));
    QTest::newRow("the frame told drawn, the window placed by the window manager's rule (i3)")
        << 1.0 << screen << QMargins(2, 18, 2, 2) << QMargins(2, 18, 2, 2) << QPoint(319, 330)
        << std::optional<QPoint>();
    QTest::newRow("the frame told drawn: no move, still watched")
        << 1.0 << screen << QMargins(1, 22, 1, 1) << QMargins(1, 22, 1, 1) << QPoint(319, 342)
        << std::optional<QPoint>();
    QTest::newRow("another frame drawn, the window placed elsewhere than asked: it stays")
        << 1.0 << screen << QMargins(1, 22, 1, 1) << QMargins(5, 29, 5, 5) << QPoint(100, 100)
        << std::optional<QPoint>();
    QTest::newRow("another frame drawn, the window centred by it already")
        << 1.0 << screen << QMargins() << QMargins(0, 2, 0, 0) << QPoint(319, 333)
        << std::optional<QPoint>();
}

void TestWindowFirstPlacement::toldComparedWithDrawn() {
    QFETCH(qreal, ratio);
    QFETCH(QRect, screen);
    QFETCH(QMargins, told);
    QFETCH(QMargins, drawn);
    QFETCH(QPoint, standsAt);
    QFETCH(std::optional<QPoint>, movedTo);
    desktop::FirstPlacement placement(screen, client, ratio);
    placement.whenShown(told);
    QCOMPARE(placement.whenFrameKnown(drawn, standsAt), movedTo);
    QVERIFY(!placement.settled());
}

void TestWindowFirstPlacement::moveFollowedUp_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("placedAt");
    QTest::addColumn<QPoint>("movedAt");
    QTest::addColumn<std::optional<QPoint>>("movedAgainTo");

    // pekwm's frame, the window placed at the top-left: asked to 319, 342 (outer 646 x 384 at
    // 317, 320).
    const QMargins pekwm(2, 22, 2, 2);
    const QPoint topLeft(2, 22);
    QTest::newRow("the client area put where asked")
        << 1.0 << screen << pekwm << topLeft << QPoint(319, 342) << std::optional<QPoint>();
    QTest::newRow("a pixel right and down of where asked (Window Maker's frame border)")
        << 1.0 << screen << pekwm << topLeft << QPoint(320, 343) << std::optional(QPoint(318, 341));
    QTest::newRow("the frame's corner put where the client area was asked (pekwm)")
        << 1.0 << screen << pekwm << topLeft << QPoint(321, 364) << std::optional(QPoint(317, 320));
    QTest::newRow("further off than the frame's top-left: a report from before the move")
        << 1.0 << screen << pekwm << topLeft << QPoint(319, 367) << std::optional<QPoint>();
    QTest::newRow("the place reported again from before the move was handled")
        << 1.0 << screen << pekwm << topLeft << topLeft << std::optional<QPoint>();
    QTest::newRow("elsewhere: a report from before the move")
        << 1.0 << screen << pekwm << topLeft << QPoint(100, 80) << std::optional<QPoint>();
    QTest::newRow("no frame, put where asked") << 1.0 << screen << QMargins() << QPoint(0, 0)
                                               << QPoint(319, 332) << std::optional<QPoint>();
    QTest::newRow("no frame, a pixel off: a report from before the move")
        << 1.0 << screen << QMargins() << QPoint(0, 0) << QPoint(320, 332)
        << std::optional<QPoint>();
    // 200 %: outer 1292 x 768 at 634, 416, the client area asked to device 638, 460.
    QTest::newRow("200 %, the frame's corner put where the client area was asked")
        << 2.0 << wide << QMargins(4, 44, 4, 4) << QPoint(4, 44) << QPoint(642, 504)
        << std::optional(QPoint(317, 208));
}

void TestWindowFirstPlacement::moveFollowedUp() {
    QFETCH(qreal, ratio);
    QFETCH(QRect, screen);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, placedAt);
    QFETCH(QPoint, movedAt);
    QFETCH(std::optional<QPoint>, movedAgainTo);
    desktop::FirstPlacement placement(screen, client, ratio);
    placement.whenShown(std::nullopt);
    QVERIFY(placement.whenFrameKnown(frame, placedAt));
    QCOMPARE(placement.whenFrameKnown(frame, movedAt), movedAgainTo);
}

void TestWindowFirstPlacement::correctedOnlyOnce() {
    desktop::FirstPlacement placement(screen, client);
    placement.whenShown(std::nullopt);
    QCOMPARE(placement.whenFrameKnown(QMargins(0, -1, 0, 0), QPoint(319, 332)),
             std::optional<QPoint>());
    QVERIFY(!placement.settled()); // nonsense in passing: the frame is still to come
    QCOMPARE(placement.whenFrameKnown(QMargins(5, 29, 5, 5), QPoint(319, 332)),
             std::optional(QPoint(319, 344)));
    QCOMPARE(placement.whenFrameKnown(QMargins(5, 29, 5, 5), QPoint(319, 344)),
             std::optional<QPoint>());
    // A frame changed after the learner moved the window (a new theme, the window shaded)
    // leaves it where it is, for good.
    QCOMPARE(placement.whenFrameKnown(QMargins(1, 20, 1, 1), QPoint(0, 0)),
             std::optional<QPoint>());
    QVERIFY(placement.settled());
    QCOMPARE(placement.whenFrameKnown(QMargins(5, 29, 5, 5), QPoint(0, 0)),
             std::optional<QPoint>());

    desktop::FirstPlacement toldBefore(screen, client);
    toldBefore.whenShown(QMargins(1, 22, 1, 1));
    QCOMPARE(toldBefore.whenFrameKnown(QMargins(5, 29, 5, 5), QPoint(0, 0)),
             std::optional<QPoint>());
}

void TestWindowFirstPlacement::reckonedAnewWithTheFrameAsItStands() {
    desktop::FirstPlacement placement(screen, client);
    QCOMPARE(placement.whenShown(std::nullopt), QPoint(319, 332));
    // As AfterStep does it: mapped in a half-built frame, then framed for good, the same outer
    // size 644 x 397 at 318, 313 split otherwise; the first report with the final frame still
    // shows the place from before the move.
    QCOMPARE(placement.whenFrameKnown(QMargins(1, 1, 1, 36), QPoint(319, 304)),
             std::optional(QPoint(319, 314)));
    QCOMPARE(placement.whenFrameKnown(QMargins(1, 29, 1, 8), QPoint(319, 332)),
             std::optional<QPoint>());
    QCOMPARE(placement.whenFrameKnown(QMargins(1, 29, 1, 8), QPoint(319, 314)),
             std::optional(QPoint(319, 342)));
    QCOMPARE(placement.whenFrameKnown(QMargins(1, 29, 1, 8), QPoint(319, 342)),
             std::optional<QPoint>());
    // A frame that comes once the window stands judged (awesome's title bar after none; see
    // toldThenGrown for one that moves the window with it).
    QCOMPARE(placement.whenFrameKnown(QMargins(1, 30, 1, 8), QPoint(319, 342)),
             std::optional(QPoint(319, 343)));
}

void TestWindowFirstPlacement::toldThenGrown() {
    // As Enlightenment does it: no frame told, the window put where asked, then moved down by
    // the title bar it draws around it, the frame's corner kept; outer 642 x 385 at 319, 319.
    desktop::FirstPlacement placement(screen, client);
    QCOMPARE(placement.whenShown(QMargins()), QPoint(319, 332));
    QCOMPARE(placement.whenFrameKnown(QMargins(), QPoint(319, 332)), std::optional<QPoint>());
    QCOMPARE(placement.whenFrameKnown(QMargins(), QPoint(319, 357)), std::optional<QPoint>());
    QCOMPARE(placement.whenFrameKnown(QMargins(0, 25, 0, 0), QPoint(319, 357)),
             std::optional(QPoint(319, 344)));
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
    QTest::newRow("200 %, frame told before mapping: device corner 637, 425")
        << 2.0 << wide << std::optional(QMargins(1, 29, 1, 1)) << std::optional<QMargins>()
        << QPoint(319, 227);
    QTest::newRow("200 %, Breeze's frame told after mapping: device client 638, 460")
        << 2.0 << wide << std::optional<QMargins>() << std::optional(QMargins(0, 41, 0, 0))
        << QPoint(319, 230);
    QTest::newRow("300 %: device client 957, 703")
        << 3.0 << wide << std::optional(QMargins(3, 90, 3, 3)) << std::optional<QMargins>()
        << QPoint(319, 234);
    // The client area is 963 x 540 device pixels and the screen 1920 x 1200. The outer 967 x 572
    // stands at 476, 314 and the client area at 478, 344; divided by 1.5 that is 318.67 and
    // 229.33.
    QTest::newRow("150 %: device client 478, 344")
        << 1.5 << wide << std::optional(QMargins(2, 30, 2, 2)) << std::optional<QMargins>()
        << QPoint(319, 229);
    // 642 * 1.25 = 802.5 is rounded up to 803 before centring, and 398 / 1.25 = 318.4 gives 318,
    // one less than at the other ratios.
    QTest::newRow("125 %, no frame: client 803 x 450 device pixels at 398, 415")
        << 1.25 << screen << std::optional(QMargins()) << std::optional<QMargins>()
        << QPoint(318, 332);
    // The screen is 1280 device pixels wide and the outer frame 1286, which would start at -3.
    // Held at 0, it leaves the client area at device 1, and 0.5 is rounded up to 1.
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

// Runs without any application object, so the placement has to work from the values passed in
// alone and cannot ask Qt for a screen or window.
QTEST_APPLESS_MAIN(TestWindowFirstPlacement)
#include "tst_window_first_placement.moc"
