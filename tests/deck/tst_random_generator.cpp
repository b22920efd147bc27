/*
 * Checks a pseudo-random generator and the functions that make a seed for it against numbers
 * worked out apart from the code under test. The main table gives, for a seed and a limit, both
 * the number drawn and the seed left behind, so a draw is tested as a result plus a change of
 * state; another test follows that state through several draws. The clock has no fixed expected
 * value, so its seed is bracketed between two readings of UTC.
 */
#include "deck/random_generator.h"

#include <QDateTime>
#include <QTest>

#include <cstdlib>
#include <ctime>

using deck::RandomGenerator;

class TestRandomGenerator : public QObject {
    Q_OBJECT
private slots:
    void randomBelow_data();
    void randomBelow();
    void successiveSeeds();
    void seedFromTimeOfDay_data();
    void seedFromTimeOfDay();
    void seedFromClockReadsUtc();
};

void TestRandomGenerator::randomBelow_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<quint32>("n");
    QTest::addColumn<quint32>("expected");
    QTest::addColumn<quint32>("nextSeed");

    // Expected values worked out in python3 from the formulas:
    //   s = (seed * 134775813 + 1) % 2**32;  r = (s * n) >> 32
    QTest::newRow("seed 0, start-up total") << 0u << 41u << 0u << 1u;
    // s = 134775814 and s * 86 = 11590720004, about 2.7 times 2^32, so the upper half is 2.
    QTest::newRow("seed 1, all ticked") << 1u << 86u << 2u << 134775814u;
    // The products below exceed 32 bits: only their upper half is the result.
    QTest::newRow("seed 2^32-1, all ticked") << 4294967295u << 86u << 83u << 4160191484u;
    QTest::newRow("last ms of the day") << 86399999u << 41u << 29u << 3106359292u;
    QTest::newRow("numerals only") << 123456789u << 10u << 5u << 2335298922u;
    QTest::newRow("seed 2^31, vowel signs + ligatures") << 2147483648u << 27u << 13u << 2147483649u;
    QTest::newRow("step wraps past 2^32") << 4160191483u << 1000u << 170u << 731568104u;
    // s * (2^32 - 1) is s * 2^32 - s, so the upper half is s - 1: the result stays below n.
    QTest::newRow("largest n") << 3000000000u << 4294967295u << 3733575168u << 3733575169u;
    // Nothing to choose from: the result is 0 but the seed still moves on.
    QTest::newRow("n = 0") << 5u << 0u << 0u << 673879066u;
}

void TestRandomGenerator::randomBelow() {
    QFETCH(quint32, seed);
    QFETCH(quint32, n);
    QFETCH(quint32, expected);
    QFETCH(quint32, nextSeed);

    RandomGenerator random(seed);
    QCOMPARE(random.randomBelow(n), expected);
    QCOMPARE(random.seed(), nextSeed);
}

void TestRandomGenerator::successiveSeeds() {
    // python3: s = 12345; five times s = (s * 134775813 + 1) % 2**32
    const quint32 expected[] = {1655067934u, 1242767767u, 342459380u, 2377737157u, 2721613530u};
    RandomGenerator random(12345);
    // The list starts with the seed after the first draw; 12345 itself is not in it. The limit 86
    // has no part in these values.
    for (quint32 seed : expected) {
        random.randomBelow(86);
        QCOMPARE(random.seed(), seed);
    }
}

void TestRandomGenerator::seedFromTimeOfDay_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("millisecond");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("midnight") << 0 << 0 << 0 << 0 << 0u;
    QTest::newRow("last ms of the day") << 23 << 59 << 59 << 999 << 86399999u;
    QTest::newRow("one of each") << 1 << 1 << 1 << 1 << 3661001u;
    QTest::newRow("noon") << 12 << 0 << 0 << 0 << 43200000u;
    // 14 * 3600 + 7 * 60 + 33 = 50853 seconds, then 250 ms.
    QTest::newRow("14:07:33.250") << 14 << 7 << 33 << 250 << 50853250u;
}

void TestRandomGenerator::seedFromTimeOfDay() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(int, millisecond);
    QFETCH(quint32, expected);

    QCOMPARE(deck::seedFromTimeOfDay(hour, minute, second, millisecond), expected);
}

void TestRandomGenerator::seedFromClockReadsUtc() {
    // Local time 12:45 ahead of UTC (POSIX form, needs no zone database), so that a reading
    // of local time cannot pass.
    qputenv("TZ", "XYZ-12:45");
    // Makes the C library take up the changed TZ before the clock is read. The zone stays set for
    // the rest of the process; this slot is declared last, so no other test runs under it.
    tzset();

    const int before = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
    const quint32 seed = deck::seedFromClock();
    const int after = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
    // At midnight the count restarts at 0: with before = 86399990 and after = 5 no seed could lie
    // in the range.
    if (after < before)
        QSKIP("midnight UTC passed during the reading");

    // Both ends are included because all three readings may fall in the same millisecond.
    QVERIFY2(
        seed >= quint32(before) && seed <= quint32(after),
        qPrintable(QStringLiteral("seed %1 outside [%2, %3]").arg(seed).arg(before).arg(after)));
}

QTEST_GUILESS_MAIN(TestRandomGenerator)
#include "tst_random_generator.moc"
