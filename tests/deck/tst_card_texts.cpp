// The table of what each card says: the lines each kind of card carries, and decompositions
// that put back together give the ligature they decompose.

#include "deck/card_texts.h"
#include "deck/categories.h"

#include <QtTest>

#include <stdexcept>
#include <string>
#include <vector>

using deck::CardKind;
using deck::LineKind;

namespace {

// Keeps the order of the lines, so comparing the result with an expected list checks their number
// and sequence as well as their kinds.
std::vector<LineKind> kindsOf(const deck::CardText& text) {
    std::vector<LineKind> kinds;
    for (const deck::TextLine& line : text.lines)
        kinds.push_back(line.kind);
    return kinds;
}

// Removes each " + " and keeps everything else byte for byte: "a + bc" gives "abc". Text without a
// join comes back unchanged.
std::string withoutJoins(std::string_view parts) {
    std::string joined;
    for (std::size_t at = 0;;) {
        const std::size_t plus = parts.find(" + ", at);
        // For the last part plus is npos; the count is then larger than what is left, and substr
        // cuts it to the end of the text.
        joined += parts.substr(at, plus - at);
        if (plus == std::string_view::npos)
            return joined;
        at = plus + 3;
    }
}

} // namespace

class CardTexts : public QObject {
    Q_OBJECT

private slots:
    void linesFollowTheCategory();
    void ligaturesAreTheirDecomposition();
    void vowelSignsStandOnTa();
    void retroflexDotLiesOnALetter();
    void onlyCardNumbersHaveTexts();
};

void CardTexts::linesFollowTheCategory() {
    const std::vector<LineKind> vowel{LineKind::Scientific, LineKind::Simplified};
    const std::vector<LineKind> consonant{LineKind::Example, LineKind::Scientific,
                                          LineKind::Simplified};
    const std::vector<LineKind> vowelSign{LineKind::Scientific, LineKind::AfterConsonant,
                                          LineKind::Simplified};
    const std::vector<LineKind> numeral{LineKind::WesternDigit};
    const std::vector<LineKind> ligature{LineKind::DevanagariParts, LineKind::LatinParts};
    for (int card = deck::firstCard; card <= deck::lastCard; ++card) {
        const deck::CardText text = deck::cardText(card);
        // The upper bounds must stay in ascending order, as the first match wins: card 49 fails
        // the test for 16 and is taken as a consonant by the test for 49.
        const std::vector<LineKind>& expected = card <= 16   ? vowel
                                                : card <= 49 ? consonant
                                                : card <= 61 ? vowelSign
                                                : card <= 71 ? numeral
                                                             : ligature;
        QVERIFY2(kindsOf(text) == expected, qPrintable(QString::number(card)));
        QVERIFY(!text.character.empty());
        for (const deck::TextLine& line : text.lines)
            QVERIFY(!line.text.empty());
        // Index 1 is the AfterConsonant line. The comparison of kinds above ends the test on a
        // mismatch, so the line exists here.
        if (card >= 50 && card <= 61)
            QCOMPARE(text.lines[1].text, std::string_view("nach Konsonant"));
    }
}

void CardTexts::ligaturesAreTheirDecomposition() {
    for (int card = 72; card <= 86; ++card) {
        const deck::CardText text = deck::cardText(card);
        QCOMPARE(text.kind, CardKind::Ligature);
        // The first line is the DevanagariParts one. Both sides are compared as UTF-8 bytes, so
        // the parts must hold every code point of the ligature in the same order.
        QCOMPARE(withoutJoins(text.lines[0].text), std::string(text.character));
    }
}

void CardTexts::vowelSignsStandOnTa() {
    for (int card = 50; card <= 61; ++card)
        QVERIFY(deck::cardText(card).character.starts_with("त"));
}

void CardTexts::retroflexDotLiesOnALetter() {
    int dotted = 0;
    for (int card = deck::firstCard; card <= deck::lastCard; ++card)
        for (const deck::TextLine& line : deck::cardText(card).lines)
            if (line.dottedLetter >= 0) {
                // A negative dottedLetter marks a line without a dot; otherwise it is a byte index
                // into the text, not a count of characters. The range check has to come before the
                // text is indexed.
                ++dotted;
                QVERIFY(std::size_t(line.dottedLetter) < line.text.size());
                QVERIFY(std::isalpha(static_cast<unsigned char>(line.text[line.dottedLetter])));
            }
    // Without this count the test would also pass if no line had a dot at all.
    QCOMPARE(dotted, 6); // ṭa, ṭha, ḍa, ḍha, ṇa, ṣa
}

void CardTexts::onlyCardNumbersHaveTexts() {
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, deck::cardText(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, deck::cardText(87));
}

QTEST_APPLESS_MAIN(CardTexts)
#include "tst_card_texts.moc"
