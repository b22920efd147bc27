// The colours a learner sees on each kind of card: black characters, except the vowel signs,
// drawn solid red on a hollow grey consonant; a red line under the character only where the
// card has a pronunciation example or the "nach Konsonant" line.

#include "picture_files.h"

#include "deck/card_sizes.h"

#include <QtTest>

namespace {

bool reddish(const std::uint8_t* p) {
    return p[0] - std::max(p[1], p[2]) >= 60;
}
bool black(const std::uint8_t* p) {
    return std::max({p[0], p[1], p[2]}) <= 64;
}
bool midGrey(const std::uint8_t* p) {
    const auto [low, high] = std::minmax({p[0], p[1], p[2]});
    return high - low <= 24 && low >= 90 && high <= 190;
}

struct Census {
    int red = 0;
    int grey = 0;
    int black = 0;
};

Census census(const DecodedPicture& picture, int fromRow, int toRow) {
    Census c;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.pixel(x, y);
            c.red += reddish(p);
            c.grey += midGrey(p);
            c.black += black(p);
        }
    return c;
}

constexpr bool isVowelSign(int card) {
    return card >= 50 && card <= 61;
}
constexpr bool hasRedLine(int card) {
    return card >= 17 && card <= 61;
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
    const DecodedPicture picture = decodeJpeg(readAsset(cardAssetName(card)));
    const CardBandLimits limits = bandLimits(picture.height);
    const Census character = census(picture, 0, limits.characterEnd);
    const Census text = census(picture, limits.textStart, picture.height);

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
