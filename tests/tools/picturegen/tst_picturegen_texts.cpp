// The card pictures are drawn from the deck's table of card texts: painting a card's entry
// gives the committed picture, and a change to one entry changes exactly its part of the card.

#include "picture_files.h"

#include "deck/card_texts.h"
#include "tools/picturegen/card_fonts.h"
#include "tools/picturegen/card_painter.h"
#include "tools/picturegen/files/card_files.h"
#include "tools/picturegen/files/jpeg_encoder.h"
#include "tools/picturegen/legend_painter.h"

#include <QtTest>

#include <optional>
#include <vector>

using namespace picturegen;
using files::cardSize;

namespace {

QByteArray jpegBytes(const RgbImage& image, int dotsPerInch) {
    const std::vector<unsigned char> file =
        files::encodeJpeg(image, files::jpegQuality, dotsPerInch);
    // Built from pointer and size, the QByteArray copies the bytes, so it stays valid after the
    // vector is destroyed on return.
    return QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
}

// First and last row where the two pictures differ, if any.
std::optional<std::pair<int, int>> differingRows(const RgbImage& a, const RgbImage& b) {
    // Stays empty when the pictures are equal. Otherwise the first differing row is kept and the
    // last one moves down: differences in rows 3, 5 and 9 give {3, 9}, both ends included.
    std::optional<std::pair<int, int>> rows;
    const std::size_t rowBytes = std::size_t(a.width) * 3;
    for (int y = 0; y < a.height; ++y) {
        const auto begin = std::size_t(y) * rowBytes;
        // Only the range in a is bounded here, so b must be at least as large as a and equally
        // wide for the rows to line up.
        if (!std::equal(a.rgb.begin() + begin, a.rgb.begin() + begin + rowBytes,
                        b.rgb.begin() + begin))
            rows = {rows ? rows->first : y, y};
    }
    return rows;
}

} // namespace

class PicturegenTexts : public QObject {
    Q_OBJECT

private slots:
    void committedCardIsItsTablePainted_data();
    void committedCardIsItsTablePainted();
    void changedLineChangesOnlyTheTextRows();
    void changedCharacterChangesOnlyTheCharacterRows();
    void legendIsItsTablePainted();

private:
    CardFonts fonts_;
};

void PicturegenTexts::committedCardIsItsTablePainted_data() {
    QTest::addColumn<int>("card");
    // One card of each kind, the retroflex dot among them.
    for (int card : {1, 17, 30, 50, 71, 86})
        QTest::newRow(qPrintable(cardAssetName(card))) << card;
}

void PicturegenTexts::committedCardIsItsTablePainted() {
    QFETCH(int, card);
    // Painting and encoding happen in this process, without the generator program. JPEG bytes
    // depend on size, quality and resolution as well as on the pixels, so all of these must match
    // the committed file.
    const RgbImage painted = paintCard(fonts_, deck::cardText(card), cardSize(card));
    QVERIFY(jpegBytes(painted, files::cardDotsPerInch(card)) == readAsset(cardAssetName(card)));
}

void PicturegenTexts::changedLineChangesOnlyTheTextRows() {
    const files::CardSize size = cardSize(17);
    // A local copy, so the edit below leaves the deck's table as it is for the other tests.
    deck::CardText text = deck::cardText(17);
    const RgbImage original = paintCard(fonts_, text, size);
    text.lines[0].text = "Muskat";
    // The painted pixels are compared before any JPEG encoding, which would spread a change over
    // whole blocks.
    const auto rows = differingRows(original, paintCard(fonts_, text, size));
    QVERIFY(rows);
    // Row 95 lies between the two parts: the painter fits the character above row 88 and starts
    // text at row 96 at the earliest. The first differing row is enough to show that the
    // character's rows are untouched.
    QVERIFY2(rows->first >= 95, qPrintable(QString::number(rows->first)));
}

void PicturegenTexts::changedCharacterChangesOnlyTheCharacterRows() {
    const files::CardSize size = cardSize(17);
    deck::CardText text = deck::cardText(17);
    const RgbImage original = paintCard(fonts_, text, size);
    text.character = "ख";
    const auto rows = differingRows(original, paintCard(fonts_, text, size));
    QVERIFY(rows);
    // The mirror of the line test: here the last differing row must stay above the text, whose
    // lines are placed by card kind and not by the character's size.
    QVERIFY2(rows->second < 95, qPrintable(QString::number(rows->second)));
}

void PicturegenTexts::legendIsItsTablePainted() {
    const RgbImage legend = paintLegend(fonts_, deck::legendLines);
    QVERIFY(jpegBytes(legend, files::screenDotsPerInch) == readAsset("legend.jpg"));

    auto lines = deck::legendLines;
    lines[3].text = "Transkription";
    const auto rows = differingRows(legend, paintLegend(fonts_, lines));
    QVERIFY(rows);
    // firstRow and lastRow belong to the changed line itself, so a new text that spills into a
    // neighbouring line's rows fails here.
    QVERIFY(rows->first >= lines[3].firstRow);
    QVERIFY(rows->second <= lines[3].lastRow);
}

QTEST_APPLESS_MAIN(PicturegenTexts)
#include "tst_picturegen_texts.moc"
