/*
 * Checks where the prompt places a card in its panel and which half of it the cover hides. Each
 * size in the data table is placed in both modes: view and cover must share the same left edge,
 * while the cover's top and height depend on the mode. Exact halves are expected to go to the even
 * neighbour, and many of the sizes are picked so that such a half occurs.
 */
#include "prompt/prompt_placement.h"

#include <QTest>

using prompt::PromptMode;

namespace {
// The prompt panel and view as the window lays them out; the cover picture is 190 rows.
constexpr int panelWidth = 169;
constexpr int panelHeight = 233;
constexpr int viewTop = 16;
constexpr int coverPictureHeight = 190;

prompt::PromptPlacement place(int pw, int ph, PromptMode mode) {
    return prompt::placePrompt(
        {pw, ph, panelWidth, panelHeight, viewTop, coverPictureHeight, mode});
}
} // namespace

class TestPromptPlacement : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void coverFollowsCoverPictureNotCard();
};

void TestPromptPlacement::placement_data() {
    QTest::addColumn<int>("pw");
    QTest::addColumn<int>("ph");
    // Half the panel width that the card leaves free: (169 - 103) / 2 = 33 for a card 103 wide.
    QTest::addColumn<int>("viewLeft");
    // Half the card's height, so 181 rows give 90.5 and then 90.
    QTest::addColumn<int>("explanationHeight");

    QTest::newRow("153 x 190, widest") << 153 << 190 << 8 << 95;
    QTest::newRow("150 x 190, 9.5 -> 10") << 150 << 190 << 10 << 95;
    QTest::newRow("103 x 191, 95.5 -> 96") << 103 << 191 << 33 << 96;
    QTest::newRow("60 x 188, narrowest, 54.5 -> 54") << 60 << 188 << 54 << 94;
    QTest::newRow("101 x 181, 90.5 -> 90") << 101 << 181 << 34 << 90;
    QTest::newRow("153 x 189, 94.5 -> 94") << 153 << 189 << 8 << 94;
    QTest::newRow("152 x 179, 89.5 -> 90") << 152 << 179 << 8 << 90;
    // Both values are halves here, and both go down: (169 - 100) / 2 = 34.5 to 34, and 177 / 2 =
    // 88.5 to 88.
    QTest::newRow("100 x 177, card 23, 88.5 -> 88") << 100 << 177 << 34 << 88;
    QTest::newRow("61 x 181, 54 exactly") << 61 << 181 << 54 << 90;
    QTest::newRow("91 x 190, 39 exactly") << 91 << 190 << 39 << 95;
}

void TestPromptPlacement::placement() {
    QFETCH(int, pw);
    QFETCH(int, ph);
    QFETCH(int, viewLeft);
    QFETCH(int, explanationHeight);

    const prompt::PromptPlacement character = place(pw, ph, PromptMode::ShowCharacter);
    QCOMPARE(character.viewLeft, viewLeft);
    QCOMPARE(character.coverLeft, viewLeft);
    // Half the cover picture plus the view's top, 190 / 2 + 16, whatever the card's height.
    QCOMPARE(character.coverTop, 111);
    QCOMPARE(character.coverWidth, pw);
    // Half the panel's height: 233 / 2 = 116.5 goes to the even 116.
    QCOMPARE(character.coverHeight, 116);

    const prompt::PromptPlacement explanation = place(pw, ph, PromptMode::ShowExplanation);
    QCOMPARE(explanation.viewLeft, viewLeft);
    QCOMPARE(explanation.coverLeft, viewLeft);
    // In this mode the cover starts at the top of the view and ends at the middle of the card.
    QCOMPARE(explanation.coverTop, viewTop);
    QCOMPARE(explanation.coverWidth, pw);
    QCOMPARE(explanation.coverHeight, explanationHeight);
}

void TestPromptPlacement::coverFollowsCoverPictureNotCard() {
    // The offset is half the cover picture's height plus the view's top, never half the card's.
    const prompt::PromptPlacement placement = prompt::placePrompt(
        {101, 181, panelWidth, panelHeight, 20, 150, PromptMode::ShowCharacter});
    // 150 / 2 + 20 = 95; half the card, 181 / 2, would have led to 110 instead.
    QCOMPARE(placement.coverTop, 95);
    QCOMPARE(placement.coverHeight, 116);

    const prompt::PromptPlacement oddPanel =
        prompt::placePrompt({60, 188, 170, 231, viewTop, 191, PromptMode::ShowCharacter});
    QCOMPARE(oddPanel.viewLeft, 55);
    QCOMPARE(oddPanel.coverTop, 96 + viewTop); // 95.5 -> 96
    QCOMPARE(oddPanel.coverHeight, 116);       // 115.5 -> 116
}

QTEST_GUILESS_MAIN(TestPromptPlacement)
#include "tst_prompt_placement.moc"
