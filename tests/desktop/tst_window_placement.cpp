/*
 * Checks desktop::centredTopLeft against a table of screens, framed window sizes and expected
 * corners. QTest runs the checking slot once for each row of the slot with the _data suffix, and
 * QFETCH finds a column by name and type, so both must match addColumn.
 */
#include "desktop/window_placement.h"

#include <QTest>

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void centresTheOuterSize_data();
    void centresTheOuterSize();
};

void TestWindowPlacement::centresTheOuterSize_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("topLeft");

    // 642 x 360 client area in a frame 4 pixels wide with a 25-pixel caption bar: 650 x 389.
    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QSize(650, 389) << QPoint(187, 189);
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(650, 389) << QPoint(635, 345);
    QTest::newRow("odd spare pixels round down")
        << QRect(0, 0, 1025, 769) << QSize(650, 389) << QPoint(187, 190);
    QTest::newRow("no frame") << QRect(0, 0, 800, 600) << QSize(642, 360) << QPoint(79, 120);
    // The spare width is 640 - 650 = -10, and x stays at the screen's left edge instead of going
    // to -5. The height still centres: (480 - 389) / 2 = 45.
    QTest::newRow("screen narrower than the window")
        << QRect(0, 0, 640, 480) << QSize(650, 389) << QPoint(0, 45);
    QTest::newRow("screen smaller both ways")
        << QRect(0, 0, 600, 300) << QSize(650, 389) << QPoint(0, 0);
    // The screen's origin is added after halving: 1920 + 630 / 2 = 2235 and 100 + 635 / 2 = 417.
    QTest::newRow("screen not at the origin")
        << QRect(1920, 100, 1280, 1024) << QSize(650, 389) << QPoint(2235, 417);
}

void TestWindowPlacement::centresTheOuterSize() {
    QFETCH(QRect, screen);
    QFETCH(QSize, outer);
    QFETCH(QPoint, topLeft);
    QCOMPARE(desktop::centredTopLeft(screen, outer), topLeft);
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
