/*
 * Pins the category table with literal values and checks the look-ups that go from a card number
 * to its category, validity and holder name. Entries are fetched by position, so their order is
 * tested along with their contents. The sizes and a count of claims per card together show that
 * the categories split cards 1 to 86 without gap or overlap.
 */
#include "deck/categories.h"

#include <QTest>

#include <numeric>

class TestCategories : public QObject {
    Q_OBJECT
private slots:
    void drawOrderTable_data();
    void drawOrderTable();
    void everyCardInExactlyOneCategory();
    void categoryOfCard_data();
    void categoryOfCard();
    void cardHolderName();
};

// `index` is the position in deck::categories, one less than the number in the row's name.
void TestCategories::drawOrderTable_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tickBox");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("firstCard");
    QTest::addColumn<bool>("tickedAtStart");

    QTest::newRow("1 vowels") << 0 << "CheckBox2"
                              << "Vokale (am Wortanfang)" << 16 << 1 << true;
    QTest::newRow("2 vowel signs") << 1 << "CheckBox3"
                                   << "Vokale (nach Konsonaten)" << 12 << 50 << false;
    // Labels are compared character for character, so the trailing blank here and the double blank
    // in the next row count. 25 cards from 17 on end at 41.
    QTest::newRow("3 stops") << 2 << "CheckBox4"
                             << "Konsonaten (Verschlusslaute) " << 25 << 17 << true;
    QTest::newRow("4 sibilants") << 3 << "CheckBox5"
                                 << "Konsonanten (Zisch-  und Hauchlaute)" << 8 << 42 << false;
    QTest::newRow("5 numerals") << 4 << "CheckBox7"
                                << "Zahlen" << 10 << 62 << false;
    QTest::newRow("6 ligatures") << 5 << "CheckBox1"
                                 << "Ligaturen" << 15 << 72 << false;
}

void TestCategories::drawOrderTable() {
    QFETCH(int, index);
    QFETCH(QString, tickBox);
    QFETCH(QString, label);
    QFETCH(int, size);
    QFETCH(int, firstCard);
    QFETCH(bool, tickedAtStart);

    const deck::Category& category = deck::categories[index];
    // Built from pointer and length, so the text need not end in a null character.
    QCOMPARE(QString::fromUtf8(category.tickBox.data(), category.tickBox.size()), tickBox);
    QCOMPARE(QString::fromUtf8(category.label.data(), category.label.size()), label);
    QCOMPARE(category.size, size);
    QCOMPARE(category.firstCard, firstCard);
    QCOMPARE(category.tickedAtStart, tickedAtStart);
}

void TestCategories::everyCardInExactlyOneCategory() {
    const int sizeSum = std::accumulate(
        deck::categories.begin(), deck::categories.end(), 0,
        [](int sum, const deck::Category& category) { return sum + category.size; });
    // 16 + 12 + 25 + 8 + 10 + 15. The sum alone would miss one card claimed twice while another is
    // claimed by none, hence the loop below.
    QCOMPARE(sizeSum, 86);

    for (int card = 1; card <= 86; ++card) {
        const auto claims =
            std::count_if(deck::categories.begin(), deck::categories.end(),
                          [card](const deck::Category& category) { return category.holds(card); });
        QVERIFY2(claims == 1,
                 qPrintable(QStringLiteral("card %1 in %2 categories").arg(card).arg(claims)));
    }
}

// Takes the first and last card of each category, where an off-by-one in a range would show.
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
    // A null QString marks a number that belongs to no card; the test looks at isNull, not at
    // emptiness.
    QTest::newRow("0 is no card") << 0 << QString();
    QTest::newRow("87 is no card") << 87 << QString();
    QTest::newRow("negative") << -5 << QString();
}

void TestCategories::categoryOfCard() {
    QFETCH(int, card);
    QFETCH(QString, tickBox);

    const deck::Category* category = deck::categoryOfCard(card);
    // isCardNumber and categoryOfCard have to agree on which numbers are cards.
    QCOMPARE(deck::isCardNumber(card), !tickBox.isNull());
    if (tickBox.isNull()) {
        // Numbers outside the cards give a null pointer, and the test returns before it would be
        // dereferenced.
        QCOMPARE(category, nullptr);
        return;
    }
    QVERIFY(category != nullptr);
    QCOMPARE(QString::fromUtf8(category->tickBox.data(), category->tickBox.size()), tickBox);
}

// The number is appended without padding, shown for the shortest and the longest form.
void TestCategories::cardHolderName() {
    QCOMPARE(deck::cardHolderName(1), std::string("Image1"));
    QCOMPARE(deck::cardHolderName(86), std::string("Image86"));
}

QTEST_GUILESS_MAIN(TestCategories)
#include "tst_categories.moc"
