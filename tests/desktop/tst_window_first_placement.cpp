/*
 * Drives the placement logic with plain numbers in place of a real window. Each case builds a
 * placement from screen, client size and pixel ratio, calls whenShown once, and then, where the
 * frame comes late, reports frame and position through whenFrameKnown as often as a window manager
 * would. An empty optional as the answer means that no move is asked for; settled tells whether
 * later reports can still lead to one. The tables cover the first position, the correction after
 * mapping, the follow-up to that correction and the rounding at scaled ratios.
 */
#include "desktop/first_placement.h"

#include <QTest>

using desktop::FirstPlacer;
using desktop::FrameSource;

// Where the window goes when first shown, and its one correction, as window managers tell their
// frames (before mapping, after mapping, never, or in passing as nonsense) and place windows (as
// asked, centred by their own rule, or elsewhere).
class TestWindowFirstPlacement : public QObject {
    Q_OBJECT

private slots:
    void shownWithTheFrameKnown_data();
    void shownWithTheFrameKnown();
    void frameKnownAfterMapping_data();
    void frameKnownAfterMapping();
    void moveFollowedUp_data();
    void moveFollowedUp();
    void correctedOnlyOnce();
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
    QTest::addColumn<FirstPlacer>("placer");
    QTest::addColumn<std::optional<QPoint>>("clientTopLeft");
    QTest::addColumn<bool>("settled");

    // Outer 644 x 384: corner at 318, 320, the client area inside by the frame's left and top.
    QTest::newRow("told before mapping")
        << std::optional(QMargins(1, 22, 1, 1)) << FirstPlacer::Program
        << std::optional(QPoint(319, 342)) << true;
    // With the frame known the placer makes no difference: the position is worked out and final at
    // once.
    QTest::newRow("told before mapping, where the window manager would place it")
        << std::optional(QMargins(1, 22, 1, 1)) << FirstPlacer::WindowManager
        << std::optional(QPoint(319, 342)) << true;
    // Empty margins are an answer, absent margins are not: both give 319, 332, but only the first
    // settles the placement.
    QTest::newRow("no frame at all") << std::optional(QMargins()) << FirstPlacer::Program
                                     << std::optional(QPoint(319, 332)) << true;
    QTest::newRow("not told: the client area alone is centred")
        << std::optional<QMargins>() << FirstPlacer::Program << std::optional(QPoint(319, 332))
        << false;
    // No position at all is returned, so that the window manager's own rule can act; the check for
    // centring waits until the frame is known.
    QTest::newRow("not told: the window manager places it first")
        << std::optional<QMargins>() << FirstPlacer::WindowManager << std::optional<QPoint>()
        << false;
    // These margins shrink 642 x 360 to 1 x 1. They are treated like a frame not yet told, so the
    // placement stays open for a real one.
    QTest::newRow("a frame smaller than the window is no frame")
        << std::optional(QMargins(-320, -180, -321, -179)) << FirstPlacer::Program
        << std::optional(QPoint(319, 332)) << false;
}

void TestWindowFirstPlacement::shownWithTheFrameKnown() {
    QFETCH(std::optional<QMargins>, frame);
    QFETCH(FirstPlacer, placer);
    QFETCH(std::optional<QPoint>, clientTopLeft);
    QFETCH(bool, settled);
    desktop::FirstPlacement placement(screen, client);
    QCOMPARE(placement.whenShown(frame, placer), clientTopLeft);
    QCOMPARE(placement.settled(), settled);
}

// Frame and standsAt are in device pixels, movedTo is in Qt's pixels; the two differ only in the
// rows with a ratio of 2. standsAt is the client area's corner, not the frame's.
void TestWindowFirstPlacement::frameKnownAfterMapping_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<FirstPlacer>("placer");
    QTest::addColumn<FrameSource>("source");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("standsAt");
    QTest::addColumn<std::optional<QPoint>>("movedTo");

    // Frames and places as the window managers measured left them; each centred place worked out
    // by hand: the outer size centred on the screen, the client area inside it.
    const auto program = FirstPlacer::Program;
    const auto itself = FirstPlacer::WindowManager;
    const auto told = FrameSource::Told;
    const auto tree = FrameSource::WindowTree;
    const QMargins breeze(0, 41, 0, 0);
    QTest::newRow("told, centred by the window manager (kwin): outer 642 x 401 at 319, 311")
        << 1.0 << screen << itself << told << breeze << QPoint(319, 352) << std::optional<QPoint>();
    // One pixel off 319, 352 in both directions still counts as centred, since window managers may
    // round an odd remainder differently. Without this leeway the window would jump by a pixel
    // after it shows.
    QTest::newRow("told, centred by the window manager a pixel the other way")
        << 1.0 << screen << itself << told << breeze << QPoint(320, 353) << std::optional<QPoint>();
    // Only y is off, 354 against 352, and that is enough: the leeway for a told frame ends at one
    // pixel.
    QTest::newRow("told, placed by the window manager two pixels off centre")
        << 1.0 << screen << itself << told << breeze << QPoint(319, 354)
        << std::optional(QPoint(319, 352));
    QTest::newRow("told, placed near the centre by the window manager (wmaker): outer 644 x 387")
        << 1.0 << screen << itself << told << QMargins(1, 26, 1, 1) << QPoint(318, 338)
        << std::optional(QPoint(319, 344));
    QTest::newRow("told, placed at the top-left by the window manager (fvwm3): outer 652 x 388")
        << 1.0 << screen << itself << told << QMargins(5, 23, 5, 5) << QPoint(5, 23)
        << std::optional(QPoint(319, 341));
    QTest::newRow("told, no frame, placed at the top-left")
        << 1.0 << screen << itself << told << QMargins() << QPoint(0, 0)
        << std::optional(QPoint(319, 332));
    const QMargins fluxbox(1, 20, 1, 1);
    // The program centred the client area before it knew the frame. With the frame the outer
    // height is 381, its top (1024 - 381) / 2 = 321 rounded down, and the client area belongs at
    // 321 + 20 = 341, 9 pixels lower.
    QTest::newRow("told, the client area where the program centred it (fluxbox)")
        << 1.0 << screen << program << told << fluxbox << QPoint(319, 332)
        << std::optional(QPoint(319, 341));
    // Here the window manager took the asked position for the frame's corner, so the client area
    // stands at 319 + 1, 332 + 20. The target is the same as in the row before: it depends on
    // screen and frame, not on where the window stands.
    QTest::newRow("told, the frame's corner where the program centred the client area")
        << 1.0 << screen << program << told << fluxbox << QPoint(320, 352)
        << std::optional(QPoint(319, 341));
    QTest::newRow("told, elsewhere than the program put it")
        << 1.0 << screen << program << told << fluxbox << QPoint(100, 80)
        << std::optional(QPoint(319, 341));
    QTest::newRow("told no frame, the client area where the program centred it")
        << 1.0 << screen << program << told << QMargins() << QPoint(319, 332)
        << std::optional<QPoint>();
    QTest::newRow("frame window, placed at the top-left (blackbox): outer 644 x 393")
        << 1.0 << screen << itself << tree << QMargins(1, 23, 1, 10) << QPoint(1, 23)
        << std::optional(QPoint(319, 338));
    QTest::newRow("frame window, placed at the top-left (pekwm): outer 646 x 384")
        << 1.0 << screen << itself << tree << QMargins(2, 22, 2, 2) << QPoint(2, 22)
        << std::optional(QPoint(319, 342));
    // The outer 646 x 380 would put the client area at 319, 340. Standing 10 pixels higher is
    // accepted, because a frame found in the window tree is given more leeway than a told one when
    // the window manager did the placing.
    QTest::newRow("frame window, centred by the window manager's own rule (i3): 10 px high")
        << 1.0 << screen << itself << tree << QMargins(2, 18, 2, 2) << QPoint(319, 330)
        << std::optional<QPoint>();
    // 21 pixels above 340 is more than the frame's 18 + 2 = 20 in height, so this no longer passes
    // for the window manager's own centring.
    QTest::newRow("frame window, placed further from the centre than its frame's size")
        << 1.0 << screen << itself << tree << QMargins(2, 18, 2, 2) << QPoint(319, 319)
        << std::optional(QPoint(319, 340));
    // The wider leeway does not apply when the program did the placing: 332 is only 12 pixels from
    // 344, within the frame's 37, and is still corrected.
    QTest::newRow("frame window around the client area the program centred")
        << 1.0 << screen << program << tree << QMargins(6, 31, 6, 6) << QPoint(319, 332)
        << std::optional(QPoint(319, 344));
    QTest::newRow("no frame window: no window manager")
        << 1.0 << screen << program << tree << QMargins() << QPoint(319, 332)
        << std::optional<QPoint>();
    // At 200 % in device pixels: Breeze's frame is 73 high, outer 1284 x 793 at 638, 403.
    const QMargins breeze200(0, 73, 0, 0);
    QTest::newRow("200 %, told, centred by the window manager")
        << 2.0 << wide << itself << told << breeze200 << QPoint(638, 476)
        << std::optional<QPoint>();
    // The leeway is one device pixel, not one of Qt's pixels, which would be two here.
    QTest::newRow("200 %, told, centred by the window manager a device pixel off")
        << 2.0 << wide << itself << told << breeze200 << QPoint(639, 477)
        << std::optional<QPoint>();
    QTest::newRow("200 %, told, placed at the top-left: device client 638, 476")
        << 2.0 << wide << itself << told << breeze200 << QPoint(0, 73)
        << std::optional(QPoint(319, 238));
    // 453 / 2 = 226.5 is rounded up to 227.
    QTest::newRow("200 %, frame window, placed at the top-left: device client 638, 453")
        << 2.0 << wide << itself << tree << QMargins(2, 46, 2, 20) << QPoint(2, 46)
        << std::optional(QPoint(319, 227));
}

void TestWindowFirstPlacement::frameKnownAfterMapping() {
    QFETCH(qreal, ratio);
    QFETCH(QRect, screen);
    QFETCH(FirstPlacer, placer);
    QFETCH(FrameSource, source);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, standsAt);
    QFETCH(std::optional<QPoint>, movedTo);
    desktop::FirstPlacement placement(screen, client, ratio);
    // Has to come before the frame is reported: it records who placed the window, which decides
    // how much leeway the position gets. The frame is withheld to keep the placement open.
    placement.whenShown(std::nullopt, placer);
    QCOMPARE(placement.whenFrameKnown(frame, source, standsAt), movedTo);
    // A move is settled once the window manager shows where it put the window.
    QCOMPARE(placement.settled(), !movedTo);
}

// The second report is judged by its distance from the place asked for, 319, 342 in the pekwm
// rows. An offset no larger than the frame is taken as the window manager's habit and compensated
// by asking again with the offset subtracted; a larger one is accepted as it is.
void TestWindowFirstPlacement::moveFollowedUp_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("placedAt");
    QTest::addColumn<QPoint>("movedAt");
    QTest::addColumn<std::optional<QPoint>>("movedAgainTo");
    QTest::addColumn<bool>("settled");

    // pekwm's frame, the window placed at the top-left: asked to 319, 342 (outer 646 x 384 at
    // 317, 320).
    const QMargins pekwm(2, 22, 2, 2);
    const QPoint topLeft(2, 22);
    QTest::newRow("the client area put where asked")
        << 1.0 << screen << pekwm << topLeft << QPoint(319, 342) << std::optional<QPoint>() << true;
    // The offset is 1, 1, so the second request is 319 - 1, 342 - 1. If the window manager adds
    // the same offset again, the window ends at 319, 342.
    QTest::newRow("a pixel right and down of where asked (Window Maker's frame border)")
        << 1.0 << screen << pekwm << topLeft << QPoint(320, 343) << std::optional(QPoint(318, 341))
        << true;
    // The offset is the frame's left and top, 2 and 22; subtracted, they give 317, 320, the outer
    // corner for a centred window.
    QTest::newRow("the frame's corner put where the client area was asked (pekwm)")
        << 1.0 << screen << pekwm << topLeft << QPoint(321, 364) << std::optional(QPoint(317, 320))
        << true;
    // 367 - 342 = 25 is just over the frame's 22 + 2 = 24 in height.
    QTest::newRow("further off than the frame's size")
        << 1.0 << screen << pekwm << topLeft << QPoint(319, 367) << std::optional<QPoint>() << true;
    // An unchanged position does not show that the move was refused, so it must neither settle the
    // placement nor use up the second request.
    QTest::newRow("the place reported again from before the move was handled")
        << 1.0 << screen << pekwm << topLeft << topLeft << std::optional<QPoint>() << false;
    QTest::newRow("put elsewhere")
        << 1.0 << screen << pekwm << topLeft << QPoint(100, 80) << std::optional<QPoint>() << true;
    QTest::newRow("no frame, put where asked")
        << 1.0 << screen << QMargins() << QPoint(0, 0) << QPoint(319, 332)
        << std::optional<QPoint>() << true;
    // Without a frame there is no offset to explain even one pixel, so the window is left where it
    // was put.
    QTest::newRow("no frame, a pixel off: placed elsewhere")
        << 1.0 << screen << QMargins() << QPoint(0, 0) << QPoint(320, 332)
        << std::optional<QPoint>() << true;
    // 200 %: outer 1292 x 768 at 634, 416, the client area asked to device 638, 460.
    QTest::newRow("200 %, the frame's corner put where the client area was asked")
        << 2.0 << wide << QMargins(4, 44, 4, 4) << QPoint(4, 44) << QPoint(642, 504)
        << std::optional(QPoint(317, 208)) << true;
}

// Plays two reports with the same frame: the first has to trigger the move, the second shows where
// the window ended up.
void TestWindowFirstPlacement::moveFollowedUp() {
    QFETCH(qreal, ratio);
    QFETCH(QRect, screen);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, placedAt);
    QFETCH(QPoint, movedAt);
    QFETCH(std::optional<QPoint>, movedAgainTo);
    QFETCH(bool, settled);
    desktop::FirstPlacement placement(screen, client, ratio);
    placement.whenShown(std::nullopt, FirstPlacer::WindowManager);
    // A precondition of the row: had no move been asked for, the next call would be a first
    // correction and not a follow-up.
    QVERIFY(placement.whenFrameKnown(frame, FrameSource::WindowTree, placedAt));
    QCOMPARE(placement.whenFrameKnown(frame, FrameSource::WindowTree, movedAt), movedAgainTo);
    QCOMPARE(placement.settled(), settled);
}

// Takes one placement through its whole life: a passing frame is ignored, a real one causes the
// move, the arrival settles it and later frames change nothing.
void TestWindowFirstPlacement::correctedOnlyOnce() {
    desktop::FirstPlacement placement(screen, client);
    placement.whenShown(std::nullopt, FirstPlacer::Program);
    QCOMPARE(placement.whenFrameKnown(QMargins(0, -1, 0, 0), FrameSource::Told, QPoint(319, 332)),
             std::optional<QPoint>());
    QVERIFY(!placement.settled()); // nonsense in passing: the frame is still to come
    // The outer size 652 x 394 is centred at 314, 315, so the client area goes to 314 + 5, 315 +
    // 29. The negative margins reported before have not used up the correction.
    QCOMPARE(placement.whenFrameKnown(QMargins(5, 29, 5, 5), FrameSource::Told, QPoint(319, 332)),
             std::optional(QPoint(319, 344)));
    QCOMPARE(placement.whenFrameKnown(QMargins(5, 29, 5, 5), FrameSource::Told, QPoint(319, 344)),
             std::optional<QPoint>());
    QVERIFY(placement.settled());
    // A frame changed later (a new theme, the window shaded) leaves the window where it is.
    QCOMPARE(placement.whenFrameKnown(QMargins(1, 20, 1, 1), FrameSource::Told, QPoint(0, 0)),
             std::optional<QPoint>());

    // A frame known before mapping settles the placement in whenShown, so even a different frame
    // and a window at 0, 0 bring no move.
    desktop::FirstPlacement toldBefore(screen, client);
    toldBefore.whenShown(QMargins(1, 22, 1, 1), FirstPlacer::Program);
    QCOMPARE(toldBefore.whenFrameKnown(QMargins(5, 29, 5, 5), FrameSource::Told, QPoint(0, 0)),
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

// A row fills either frameBefore or frameAfter: with the first the answer of whenShown is already
// final, with the second it is only the provisional place.
void TestWindowFirstPlacement::centredInDevicePixels() {
    QFETCH(qreal, ratio);
    QFETCH(QRect, screen);
    QFETCH(std::optional<QMargins>, frameBefore);
    QFETCH(std::optional<QMargins>, frameAfter);
    QFETCH(QPoint, clientTopLeft);
    desktop::FirstPlacement placement(screen, client, ratio);
    const std::optional<QPoint> shown = placement.whenShown(frameBefore, FirstPlacer::Program);
    QVERIFY(shown);
    if (!frameAfter) {
        QCOMPARE(*shown, clientTopLeft);
        return;
    }
    // Plays a window manager that puts the client area exactly where it was asked to, converted
    // back to device pixels as whenFrameKnown expects.
    const QPoint standsAt(qRound(shown->x() * ratio), qRound(shown->y() * ratio));
    QCOMPARE(placement.whenFrameKnown(*frameAfter, FrameSource::Told, standsAt),
             std::optional(clientTopLeft));
}

// Runs without any application object, so the placement has to work from the values passed in
// alone and cannot ask Qt for a screen or window.
QTEST_APPLESS_MAIN(TestWindowFirstPlacement)
#include "tst_window_first_placement.moc"
