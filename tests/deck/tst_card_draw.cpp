/*
 * Checks how a drawn number r becomes a card number, and the seeded random draw built on that.
 * Ticked categories are walked in the order of deck::categories, which is not card order, and r
 * counts through their cards as if they were laid end to end. Fixed rows pin the edges between
 * categories, a full walk compares each r with a list built independently, and a long run of draws
 * checks that cards come up evenly. That list reads deck::categories itself, so only the literal
 * card numbers in the rows would show a changed table.
 */
#include "deck/card_draw.h"

#include <QTest>

#include <map>
#include <optional>
#include <vector>

using deck::TickStates;

// Lets TickStates be used as a QtTest data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TickStates)

namespace {
// Tick states in draw order: CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox7, CheckBox1.
constexpr TickStates onlyNumerals{false, false, false, false, true, false};
constexpr TickStates allSix{true, true, true, true, true, true};
// Cards 1 to 16 and 17 to 41, 41 in all.
constexpr TickStates startUp{true, false, true, false, false, false};
// Cards 50 to 61 and 72 to 86: two ranges with a gap between them, 27 cards in all.
constexpr TickStates vowelSignsAndLigatures{false, true, false, false, false, true};
constexpr TickStates nothing{};

// The cards a tick set can give, in the order r walks them.
std::vector<int> cardsInDrawOrder(const TickStates& ticked) {
    // For vowelSignsAndLigatures this gives 50 to 61 followed by 72 to 86. Unticked categories add
    // nothing, so the index in the list is r.
    std::vector<int> cards;
    for (std::size_t i = 0; i < deck::categoryCount; ++i)
        if (ticked[i])
            for (int card = deck::categories[i].firstCard; card <= deck::categories[i].lastCard();
                 ++card)
                cards.push_back(card);
    return cards;
}
} // namespace

class TestCardDraw : public QObject {
    Q_OBJECT
private slots:
    void mapsRToCard_data();
    void mapsRToCard();
    void everyROfTheTotal_data();
    void everyROfTheTotal();
    void workedExample();
    void nothingTicked();
    void uniform_data();
    void uniform();
};

void TestCardDraw::mapsRToCard_data() {
    QTest::addColumn<TickStates>("ticked");
    QTest::addColumn<quint32>("r");
    QTest::addColumn<int>("card");

    QTest::newRow("numerals r=0") << onlyNumerals << 0u << 62;
    QTest::newRow("numerals r=9") << onlyNumerals << 9u << 71;

    QTest::newRow("all r=0") << allSix << 0u << 1;
    QTest::newRow("all r=15") << allSix << 15u << 16;
    // The first category uses up r 0 to 15, so r=16 is the first card of the second, 50. That one
    // holds 12 cards, so r=28 goes back to card 17.
    QTest::newRow("all r=16") << allSix << 16u << 50;
    QTest::newRow("all r=27") << allSix << 27u << 61;
    QTest::newRow("all r=28") << allSix << 28u << 17;
    QTest::newRow("all r=52") << allSix << 52u << 41;
    QTest::newRow("all r=53") << allSix << 53u << 42;
    QTest::newRow("all r=60") << allSix << 60u << 49;
    QTest::newRow("all r=61") << allSix << 61u << 62;
    QTest::newRow("all r=70") << allSix << 70u << 71;
    QTest::newRow("all r=71") << allSix << 71u << 72;
    QTest::newRow("all r=85") << allSix << 85u << 86;

    QTest::newRow("start-up r=0") << startUp << 0u << 1;
    QTest::newRow("start-up r=15") << startUp << 15u << 16;
    // With CheckBox3 unticked, r=16 goes on to card 17 and not to 50 as it does with all six.
    QTest::newRow("start-up r=16") << startUp << 16u << 17;
    QTest::newRow("start-up r=40") << startUp << 40u << 41;

    QTest::newRow("signs+ligatures r=0") << vowelSignsAndLigatures << 0u << 50;
    QTest::newRow("signs+ligatures r=11") << vowelSignsAndLigatures << 11u << 61;
    QTest::newRow("signs+ligatures r=12") << vowelSignsAndLigatures << 12u << 72;
    QTest::newRow("signs+ligatures r=26") << vowelSignsAndLigatures << 26u << 86;
}

void TestCardDraw::mapsRToCard() {
    QFETCH(TickStates, ticked);
    QFETCH(quint32, r);
    QFETCH(int, card);

    QCOMPARE(deck::cardForDraw(ticked, r), std::optional<int>(card));
}

void TestCardDraw::everyROfTheTotal_data() {
    QTest::addColumn<TickStates>("ticked");
    QTest::addColumn<quint32>("total");

    QTest::newRow("only CheckBox7") << onlyNumerals << 10u;
    QTest::newRow("all six") << allSix << 86u;
    QTest::newRow("start-up pair") << startUp << 41u;
    QTest::newRow("CheckBox3 + CheckBox1") << vowelSignsAndLigatures << 27u;
    QTest::newRow("only CheckBox5") << TickStates{false, false, false, true, false, false} << 8u;
}

void TestCardDraw::everyROfTheTotal() {
    QFETCH(TickStates, ticked);
    QFETCH(quint32, total);

    QCOMPARE(deck::tickedTotal(ticked), total);
    const std::vector<int> expected = cardsInDrawOrder(ticked);
    // Stops the test on a length mismatch, before the loop indexes `expected` up to total - 1.
    QCOMPARE(expected.size(), std::size_t(total));
    for (quint32 r = 0; r < total; ++r)
        QCOMPARE(deck::cardForDraw(ticked, r), std::optional<int>(expected[r]));
    // The total itself is the first r past the end and gives no card.
    QCOMPARE(deck::cardForDraw(ticked, total), std::nullopt);
}

// Seed 0 steps to 0 * 134775813 + 1 = 1, and the draw yields card 1, the card for r=0.
void TestCardDraw::workedExample() {
    deck::RandomGenerator random(0);
    QCOMPARE(deck::drawCard(startUp, random), std::optional<int>(1));
    QCOMPARE(random.seed(), 1u);
}

void TestCardDraw::nothingTicked() {
    QCOMPARE(deck::tickedTotal(nothing), 0u);
    QCOMPARE(deck::cardForDraw(nothing, 0), std::nullopt);

    // A draw with nothing ticked still advances the generator, so it shifts the draws that follow.
    deck::RandomGenerator random(5);
    QCOMPARE(deck::drawCard(nothing, random), std::nullopt);
    QCOMPARE(random.seed(), 673879066u); // 5 * 134775813 + 1, one step as for any draw
}

void TestCardDraw::uniform_data() {
    QTest::addColumn<TickStates>("ticked");

    QTest::newRow("only CheckBox7") << onlyNumerals;
    QTest::newRow("all six") << allSix;
    QTest::newRow("start-up pair") << startUp;
    QTest::newRow("CheckBox3 + CheckBox1") << vowelSignsAndLigatures;
}

void TestCardDraw::uniform() {
    QFETCH(TickStates, ticked);

    const std::vector<int> cards = cardsInDrawOrder(ticked);
    // An even draw gives each card about 1000 hits with a spread near the square root of 1000,
    // about 32, which is where the limits 850 and 1150 come from.
    constexpr int drawsPerCard = 1000;
    // The fixed seed makes the counts identical on every run, so the limits cannot fail by chance
    // now and then.
    deck::RandomGenerator random(2024);
    std::map<int, int> counts;
    for (std::size_t i = 0; i < cards.size() * drawsPerCard; ++i) {
        const std::optional<int> card = deck::drawCard(ticked, random);
        QVERIFY(card.has_value());
        ++counts[*card];
    }

    // Equal sizes, together with the check that each expected card occurs, rule out any card from
    // an unticked category.
    QCOMPARE(counts.size(), cards.size());
    for (int card : cards) {
        // Checked before counts[card] is read, because operator[] would insert a missing card with
        // count 0.
        QVERIFY2(counts.contains(card),
                 qPrintable(QStringLiteral("card %1 never drawn").arg(card)));
        // About 5 standard deviations of a fair draw either side.
        QVERIFY2(counts[card] > 850 && counts[card] < 1150,
                 qPrintable(QStringLiteral("card %1 drawn %2 times").arg(card).arg(counts[card])));
    }
}

QTEST_GUILESS_MAIN(TestCardDraw)
#include "tst_card_draw.moc"
