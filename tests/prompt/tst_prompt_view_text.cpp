// What the prompt view says in words: the visible lines of the card, named as the legend
// names them, and nothing of the covered part.

#include "deck/card_texts.h"
#include "deck/categories.h"
#include "prompt/prompt_view_text.h"

#include <QtTest>

#include <optional>
#include <vector>

using prompt::VisiblePart;

// Lets VisiblePart serve as a column type in the data table.
Q_DECLARE_METATYPE(VisiblePart)

class PromptViewText : public QObject {
    Q_OBJECT

private slots:
    void saysWhatIsVisible_data();
    void saysWhatIsVisible();
    void coverDecidesThePart();
    void coveredPartIsNeverSaid();
    void noSeparatorIsSaidAsAWord();
};

void PromptViewText::saysWhatIsVisible_data() {
    QTest::addColumn<int>("card"); // 0: the legend card
    QTest::addColumn<VisiblePart>("part");
    QTest::addColumn<QString>("text");

    // The expected texts hold Devanagari and letters with diacritics, so the literals are decoded
    // as UTF-8.
    const auto row = [](const char* name, int card, VisiblePart part, const char* text) {
        QTest::newRow(name) << card << part << QString::fromUtf8(text);
    };
    // Within a line a comma parts the label from its value; a full stop parts the lines, and none
    // follows the last one.
    row("consonant whole", 17, VisiblePart::Whole,
        "Zeichen, क. Beispiel für Aussprache, Muskatnuss. wissenschaftliche Transkription, ka. "
        "vereinfachte Transkription, ka");
    row("consonant, character shown", 17, VisiblePart::UpperPart, "Zeichen, क");
    row("consonant, explanation shown", 17, VisiblePart::LowerPart,
        "Beispiel für Aussprache, Muskatnuss. wissenschaftliche Transkription, ka. "
        "vereinfachte Transkription, ka");
    // The dot under the letter is put into words, "Punkt unter d", in the pronunciation example,
    // while the scholarly transcription keeps the character ḍ and the simplified one drops the
    // dot.
    row("retroflex dot", 30, VisiblePart::LowerPart,
        "Beispiel für Aussprache, Feldhase, Punkt unter d. wissenschaftliche Transkription, ḍha. "
        "vereinfachte Transkription, dha");
    row("vowel", 14, VisiblePart::Whole,
        "Zeichen, औ. wissenschaftliche Transkription, au. vereinfachte Transkription, au, ou, ow");
    // "nach Konsonant" stands as a line of its own, with no label before it.
    row("vowel sign", 50, VisiblePart::LowerPart,
        "wissenschaftliche Transkription, ā. nach Konsonant. vereinfachte Transkription, a");
    row("numeral", 71, VisiblePart::Whole, "Zeichen, ०. Ziffer, 0");
    row("ligature", 86, VisiblePart::LowerPart,
        "Zerlegung, न् + त् + र. Zerlegung in Umschrift, n + t + ra");
    row("legend", 0, VisiblePart::Whole,
        "Legende, Zeichen. Beispiel für Aussprache. (nur manchmal). "
        "wissenschaftliche Transkription. vereinfachte Transkription");
    // A new prompt with nothing ticked covers the legend card: its middle row parts it.
    row("legend, upper part", 0, VisiblePart::UpperPart,
        "Legende, Zeichen. Beispiel für Aussprache");
    row("legend, lower part", 0, VisiblePart::LowerPart,
        "Legende, (nur manchmal). wissenschaftliche Transkription. vereinfachte Transkription");
}

void PromptViewText::saysWhatIsVisible() {
    QFETCH(int, card);
    QFETCH(VisiblePart, part);
    QFETCH(QString, text);
    // The table's 0 becomes an empty optional, which is how promptViewText is asked for the legend
    // card.
    const std::optional<int> shown = card ? std::optional<int>(card) : std::nullopt;
    QCOMPARE(QString::fromStdString(prompt::promptViewText(shown, part)), text);
}

void PromptViewText::coverDecidesThePart() {
    using prompt::PromptMode;
    // Without the cover the mode makes no difference and the whole card counts as visible. With
    // it, the mode names the part left open: ShowCharacter the upper, ShowExplanation the lower.
    QCOMPARE(prompt::visiblePart(false, PromptMode::ShowCharacter), VisiblePart::Whole);
    QCOMPARE(prompt::visiblePart(false, PromptMode::ShowExplanation), VisiblePart::Whole);
    QCOMPARE(prompt::visiblePart(true, PromptMode::ShowCharacter), VisiblePart::UpperPart);
    QCOMPARE(prompt::visiblePart(true, PromptMode::ShowExplanation), VisiblePart::LowerPart);
}

void PromptViewText::coveredPartIsNeverSaid() {
    for (int card = deck::firstCard; card <= deck::lastCard; ++card) {
        const deck::CardText text = deck::cardText(card);
        // The length is passed along, so the text need not end in a zero byte.
        const auto character = QString::fromUtf8(text.character.data(), text.character.size());
        const auto upper =
            QString::fromStdString(prompt::promptViewText(card, VisiblePart::UpperPart));
        const auto lower =
            QString::fromStdString(prompt::promptViewText(card, VisiblePart::LowerPart));
        const auto whole = QString::fromStdString(prompt::promptViewText(card, VisiblePart::Whole));
        QCOMPARE(upper, QStringLiteral("Zeichen, ") + character);
        // For the numeral card 71 this holds because the lower part says the Latin digit 0, not ०.
        // An empty character would fail here, since every string contains the empty one.
        QVERIFY2(!lower.contains(character), qPrintable(lower));
        // Guards the other direction: a lower part that left out one of the card's lines would
        // pass the check above but fail here.
        for (const deck::TextLine& line : text.lines)
            QVERIFY2(lower.contains(QString::fromUtf8(line.text.data(), line.text.size())),
                     qPrintable(lower));
        // Exact equality ties the three parts together: the whole card says both halves in order,
        // with nothing dropped, repeated or added but the separator.
        QCOMPARE(whole, upper + QStringLiteral(". ") + lower);
    }
}

// Orca and speech-dispatcher at their default punctuation level say a colon or a semicolon as a
// word ("Doppelpunkt"), but keep a full stop or a comma as a pause.
void PromptViewText::noSeparatorIsSaidAsAWord() {
    std::vector<std::optional<int>> cards{std::nullopt}; // the legend card first
    for (int card = deck::firstCard; card <= deck::lastCard; ++card)
        cards.emplace_back(card);
    for (const std::optional<int> card : cards)
        for (const VisiblePart part :
             {VisiblePart::Whole, VisiblePart::UpperPart, VisiblePart::LowerPart}) {
            // Checks the complete announcement, caption included, so a colon or semicolon put in
            // while joining the two is caught as well. The caption passed here contains neither,
            // so a hit comes from the card's text or from the joining.
            const auto said = QString::fromStdString(
                prompt::pressAnnouncement("Neue Vorgabe", prompt::promptViewText(card, part)));
            QVERIFY2(!said.contains(u':') && !said.contains(u';'), qPrintable(said));
        }
}

// Only strings are compared, so no application object is created.
QTEST_APPLESS_MAIN(PromptViewText)
#include "tst_prompt_view_text.moc"
