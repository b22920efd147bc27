/*
 * Checks pictures::roundHalfEven against a table of doubles, comparing each int result exactly.
 */
#include "pictures/rounding.h"

#include <QTest>

class TestRounding : public QObject {
    Q_OBJECT
private slots:
    void roundHalfEven_data();
    void roundHalfEven();
};

void TestRounding::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    // A half like 116.5 is exact in binary, so these rows really hit the tie: 116 and 117 are
    // equally near, and the even one wins.
    QTest::newRow("116.5 down to even") << 116.5 << 116;
    QTest::newRow("9.5 up to even") << 9.5 << 10;
    QTest::newRow("53.5 up to even") << 53.5 << 54;
    QTest::newRow("54.5 down to even") << 54.5 << 54;
    QTest::newRow("95.5 up to even") << 95.5 << 96;
    QTest::newRow("90.5 down to even") << 90.5 << 90;
    QTest::newRow("0.5 down to zero") << 0.5 << 0;
    QTest::newRow("1.5 up to even") << 1.5 << 2;
    QTest::newRow("below half") << 94.49 << 94;
    QTest::newRow("above half") << 94.51 << 95;
    QTest::newRow("whole") << 95.0 << 95;
    // Rounding halves upward would give -1 for -1.5, and rounding them away from zero -3 for -2.5;
    // only half-to-even gives -2 for both.
    QTest::newRow("-0.5 to zero") << -0.5 << 0;
    QTest::newRow("-1.5 to even") << -1.5 << -2;
    QTest::newRow("-2.5 to even") << -2.5 << -2;
}

void TestRounding::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(int, expected);

    QCOMPARE(pictures::roundHalfEven(value), expected);
}

QTEST_GUILESS_MAIN(TestRounding)
#include "tst_rounding.moc"
