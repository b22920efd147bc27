#include "desktop/first_placement.h"
#include "desktop/windows/frame_margins.h"

#include <QTest>

// Where the window's client area goes on Windows: centred by the frame the learner sees, which on
// Windows 10 and 11 leaves out the invisible resize borders of the window's rectangle.
class TestFrameMargins : public QObject {
    Q_OBJECT

private slots:
    void centredByTheVisibleFrame_data();
    void centredByTheVisibleFrame();
};

void TestFrameMargins::centredByTheVisibleFrame_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QMargins>("windowRect");    // around the client area, device pixels
    QTest::addColumn<QMargins>("visibleBounds"); // the same, as the desktop window manager tells
    QTest::addColumn<bool>("dwmAnswers");
    QTest::addColumn<QPoint>("clientTopLeft");

    // The client area is 642 x 360 at (100, 100) when the frame is measured; the frame is what
    // counts. A modal dialog frame of 3 pixels with a caption of 22, as Wine draws it.
    const QRect screen(0, 0, 1280, 1024);
    const QMargins dialogFrame(3, 22, 3, 3);
    QTest::newRow("no desktop window manager (Wine): the window's rectangle, 648 x 385 at 316, 319")
        << screen << dialogFrame << QMargins() << false << QPoint(319, 341);
    // Windows 10: a 1-pixel border and a caption of 30 that show, 7 invisible pixels left, right
    // and below. Centred by the rectangle, the visible frame would stand 3 pixels high.
    QTest::newRow("invisible borders left out: 644 x 392 at 318, 316, not 4 pixels higher")
        << screen << QMargins(8, 31, 8, 8) << QMargins(1, 31, 1, 1) << true << QPoint(319, 347);
    QTest::newRow("the manager's bounds are the rectangle: the same as without it")
        << screen << dialogFrame << dialogFrame << true << QPoint(319, 341);
    QTest::newRow("screen smaller than the window: the visible corner at the screen's, 1, 31")
        << QRect(0, 0, 600, 300) << QMargins(8, 31, 8, 8) << QMargins(1, 31, 1, 1) << true
        << QPoint(1, 31);
}

void TestFrameMargins::centredByTheVisibleFrame() {
    QFETCH(QRect, screen);
    QFETCH(QMargins, windowRect);
    QFETCH(QMargins, visibleBounds);
    QFETCH(bool, dwmAnswers);
    QFETCH(QPoint, clientTopLeft);
    const QRect client(100, 100, 642, 360);
    const QMargins frame = desktop::frameMargins(
        client.marginsAdded(windowRect),
        dwmAnswers ? std::optional(client.marginsAdded(visibleBounds)) : std::nullopt, client);
    desktop::FirstPlacement placement(screen, client.size());
    QCOMPARE(placement.whenShown(frame), clientTopLeft);
}

QTEST_GUILESS_MAIN(TestFrameMargins)
#include "tst_frame_margins.moc"
