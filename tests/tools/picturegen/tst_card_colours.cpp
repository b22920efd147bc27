// The colours a learner sees on each kind of card: black characters, except the vowel signs,
// drawn solid red on a hollow grey consonant; a red line under the character only where the
// card has a pronunciation example or the "nach Konsonant" line.

#include "picture_files.h"

#include "deck/categories.h"

#include <QtTest>

namespace {

bool reddish(QRgb p) {
    return qRed(p) - std::max(qGreen(p), qBlue(p)) >= 60;
}
bool black(QRgb p) {
    return std::max({qRed(p), qGreen(p), qBlue(p)}) <= 64;
}
bool midGrey(QRgb p) {
    const auto [low, high] = std::minmax({qRed(p), qGreen(p), qBlue(p)});
    return high - low <= 24 && low >= 90 && high <= 190;
}

struct Census {
    int red = 0;
    int grey = 0;
    int black = 0;
};

Census census(const QImage& picture, int fromRow, int toRow) {
    Census c;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            c.red += reddish(p);
            c.grey += midGrey(p);
            c.black += black(p);
        }
    return c;
}

constexpr bool isVowelSign(int card) {
    return deck::vowelSignCards.holds(card);
}
// The consonants' pronunciation examples and the vowel signs' "nach Konsonant".
constexpr bool hasRedLine(int card) {
    return deck::stopCards.holds(card) || deck::sibilantCards.holds(card) || isVowelSign(card);
}

} // namespace

class CardColours : public QObject {
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
};

void CardColours::colours_data() {
    QTest::addColumn<int>("card");
    for (int n = deck::firstCard; n <= deck::lastCard; ++n)
        QTest::newRow(qPrintable(cardAssetName(n))) << n;
}

void CardColours::colours() {
    QFETCH(int, card);
    const QImage picture = shownPixels(readAsset(cardAssetName(card)));
    const CardBandLimits limits = bandLimits(picture.height());
    const Census character = census(picture, 0, limits.characterEnd);
    const Census text = census(picture, limits.textStart, picture.height());

    if (isVowelSign(card)) {
        QVERIFY2(character.red >= 100, "no solid red vowel sign");
        QVERIFY2(character.grey >= 100, "no grey outline of the consonant");
        QCOMPARE(character.black, 0);
    } else {
        QVERIFY2(character.black >= 500, "no large dark character");
        QCOMPARE(character.red, 0);
    }
    if (hasRedLine(card))
        QVERIFY2(text.red >= 40, "no red line under the character");
    else
        QCOMPARE(text.red, 0);
}

QTEST_APPLESS_MAIN(CardColours)
#include "tst_card_colours.moc"
