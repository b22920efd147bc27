// Where the ink lies on the decoded pictures: on every card the character stays above the
// rows either prompt cover may start at and the text below them; the legend's labels stand
// on their rows.

#include "picture_files.h"

#include "tools/picturegen/files/card_files.h"

#include <QtTest>

namespace {

// A decoded pixel counts as ink as soon as any channel falls below pure white: blank JPEG
// blocks decode to exactly 255, so this is the strictest reading.
bool offWhite(QRgb p) {
    return qRed(p) < 255 || qGreen(p) < 255 || qBlue(p) < 255;
}

// For the legend, whose labels are placed by their drawn rows: ink darker than this.
constexpr int legendInkDarkness = 64;
bool legendInk(QRgb p) {
    return 255 - std::min({qRed(p), qGreen(p), qBlue(p)}) > legendInkDarkness;
}

template <typename IsInk> std::vector<bool> inkRows(const QImage& picture, IsInk isInk) {
    std::vector<bool> rows(std::size_t(picture.height()), false);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width() && !rows[y]; ++x)
            rows[y] = isInk(picture.pixel(x, y));
    return rows;
}

} // namespace

class CardBands : public QObject {
    Q_OBJECT

private slots:
    void characterAboveTextBelow_data();
    void characterAboveTextBelow();
    void legendLabelRows();
};

void CardBands::characterAboveTextBelow_data() {
    QTest::addColumn<int>("card");
    for (int n = deck::firstCard; n <= deck::lastCard; ++n)
        QTest::newRow(qPrintable(cardAssetName(n))) << n;
}

void CardBands::characterAboveTextBelow() {
    QFETCH(int, card);
    const QImage picture = shownPixels(readAsset(cardAssetName(card)));
    const picturegen::files::CardSize size = picturegen::files::cardSize(card);
    QCOMPARE(picture.size(), QSize(size.width, size.height));

    const auto [characterEnd, textStart] = bandLimits(picture.height());

    const std::vector<bool> rows = inkRows(picture, offWhite);
    const auto hasInk = [&rows](int from, int to) {
        return std::any_of(rows.begin() + from, rows.begin() + to, [](bool ink) { return ink; });
    };
    QVERIFY2(hasInk(0, characterEnd), "no character above the cover line");
    QVERIFY2(hasInk(textStart, picture.height()), "no text below the cover line");
    // Between the two limits lies neither character nor text. Where both limits are row 95,
    // a blank row at the line still has to part the character from the text.
    if (characterEnd < textStart)
        QVERIFY2(!hasInk(characterEnd, textStart),
                 qPrintable(
                     QStringLiteral("ink in rows %1 to %2").arg(characterEnd).arg(textStart - 1)));
    else
        QVERIFY2(!rows[characterEnd - 1] || !rows[characterEnd],
                 "character and text touch at the cover line");
}

void CardBands::legendLabelRows() {
    const QImage picture = shownPixels(readAsset("legend.jpg"));
    QCOMPARE(picture.size(), QSize(150, 190));
    // "Zeichen", "Beispiel für Aussprache", "(nur manchmal)", "wissenschaftliche
    // Transkription", "vereinfachte Transkription".
    const QList<QPair<int, int>> labels{{27, 41}, {87, 95}, {102, 110}, {128, 136}, {160, 168}};
    const std::vector<bool> rows = inkRows(picture, legendInk);
    for (int y = 0; y < picture.height(); ++y) {
        const bool inLabel = std::any_of(labels.begin(), labels.end(), [y](const auto& rows) {
            return y >= rows.first && y <= rows.second;
        });
        QVERIFY2(
            rows[y] == inLabel,
            qPrintable(QStringLiteral("row %1 %2").arg(y).arg(inLabel ? "has no ink" : "has ink")));
    }
}

QTEST_APPLESS_MAIN(CardBands)
#include "tst_card_bands.moc"
