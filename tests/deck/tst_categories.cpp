/*
 * Checks that the deck's categories divide the cards 1 to 86 among themselves without gap or
 * overlap, and that the card texts and the lookup by card number agree with that division. The
 * functions ending in _data fill a table, and Qt Test runs the function of the same name once per
 * row, which reads its values with QFETCH. Expected bounds are mostly written as plain numbers, so
 * a changed constant in the deck shows up as a failure. The tests share no state and can run in
 * any order.
 */
#include "deck/card_texts.h"
#include "deck/categories.h"

#include <QTest>

#include <numeric>

// Lets the test table store the kind as a column value and QFETCH read it back.
Q_DECLARE_METATYPE(deck::CardKind)

class TestCategories : public QObject {
    Q_OBJECT
private slots:
    void eachGroupHoldsCardsOfItsKind_data();
    void eachGroupHoldsCardsOfItsKind();
    void theDeckIsTheCategoriesCards();
    void everyCardInExactlyOneCategory();
    void categoryOfCard_data();
    void categoryOfCard();
    void cardHolderName();
};

void TestCategories::eachGroupHoldsCardsOfItsKind_data() {
    QTest::addColumn<int>("firstCard");
    QTest::addColumn<int>("lastCard");
    QTest::addColumn<deck::CardKind>("kind");

    using deck::CardKind;
    // The bounds are taken from the category itself, so a row compares the card texts with
    // wherever the category now lies.
    const auto row = [](const char* name, const deck::Category& category, CardKind kind) {
        QTest::newRow(name) << category.firstCard << category.lastCard() << kind;
    };
    row("vowels", deck::vowelCards, CardKind::Vowel);
    row("vowel signs", deck::vowelSignCards, CardKind::VowelSign);
    row("stops", deck::stopCards, CardKind::Consonant);
    row("sibilants and aspirates", deck::sibilantCards, CardKind::Consonant);
    row("numerals", deck::numeralCards, CardKind::Numeral);
    row("ligatures", deck::ligatureCards, CardKind::Ligature);
}

void TestCategories::eachGroupHoldsCardsOfItsKind() {
    QFETCH(int, firstCard);
    QFETCH(int, lastCard);
    QFETCH(deck::CardKind, kind);
    for (int card = firstCard; card <= lastCard; ++card)
        QVERIFY2(deck::cardText(card).kind == kind, qPrintable(QString::number(card)));
}

void TestCategories::theDeckIsTheCategoriesCards() {
    QCOMPARE(deck::firstCard, 1);
    QCOMPARE(deck::lastCard, 86);
    QCOMPARE(deck::cardCount, 86);
}

void TestCategories::everyCardInExactlyOneCategory() {
    const int sizeSum = std::accumulate(
        deck::categories.begin(), deck::categories.end(), 0,
        [](int sum, const deck::Category& category) { return sum + category.size; });
    // The sum alone would miss a gap that an overlap makes up for; the loop below alone would miss
    // a category reaching past card 86. Together they rule out both.
    QCOMPARE(sizeSum, 86);

    for (int card = 1; card <= 86; ++card) {
        const auto claims =
            std::count_if(deck::categories.begin(), deck::categories.end(),
                          [card](const deck::Category& category) { return category.holds(card); });
        QVERIFY2(claims == 1,
                 qPrintable(QStringLiteral("card %1 in %2 categories").arg(card).arg(claims)));
    }
}

// The rows take the first and last card of each category, where a shifted bound shows first: 41
// and 42 must fall to different tick boxes.
void TestCategories::categoryOfCard_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("tickBox");

    QTest::newRow("1") << 1 << "CheckBox2";
    QTest::newRow("16") << 16 << "CheckBox2";
    QTest::newRow("17") << 17 << "CheckBox4";
    QTest::newRow("41") << 41 << "CheckBox4";
    QTest::newRow("42") << 42 << "CheckBox5";
    QTest::newRow("49") << 49 << "CheckBox5";
    QTest::newRow("50") << 50 << "CheckBox3";
    QTest::newRow("61") << 61 << "CheckBox3";
    QTest::newRow("62") << 62 << "CheckBox7";
    QTest::newRow("71") << 71 << "CheckBox7";
    QTest::newRow("72") << 72 << "CheckBox1";
    QTest::newRow("86") << 86 << "CheckBox1";
    // A null string, not merely an empty one, stands for "no category"; the test tells the cases
    // apart with isNull.
    QTest::newRow("0 is no card") << 0 << QString();
    QTest::newRow("87 is no card") << 87 << QString();
    QTest::newRow("negative") << -5 << QString();
}

void TestCategories::categoryOfCard() {
    QFETCH(int, card);
    QFETCH(QString, tickBox);

    const deck::Category* category = deck::categoryOfCard(card);
    QCOMPARE(deck::isCardNumber(card), !tickBox.isNull());
    if (tickBox.isNull()) {
        QCOMPARE(category, nullptr);
        return;
    }
    // Ends the test on a null pointer before the next line reads through it.
    QVERIFY(category != nullptr);
    // The name is converted by pointer and length, so it need not end in a null character.
    QCOMPARE(QString::fromUtf8(category->tickBox.data(), category->tickBox.size()), tickBox);
}

// The number is appended without padding, at one digit as at two.
void TestCategories::cardHolderName() {
    QCOMPARE(deck::cardHolderName(1), std::string("Image1"));
    QCOMPARE(deck::cardHolderName(86), std::string("Image86"));
}

QTEST_GUILESS_MAIN(TestCategories)
#include "tst_categories.moc"
