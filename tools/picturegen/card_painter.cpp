#include "tools/picturegen/card_painter.h"

#include "tools/picturegen/coverage.h"
#include "tools/picturegen/shaped_text.h"

#include <algorithm>
#include <cmath>

namespace picturegen {

namespace {

constexpr Rgb hollowGrey{136, 136, 136};
constexpr Pos26 outlineRadius = 48; // 0.75 pixel

// Rows the character may use. Black ink only spreads within its 8-row JPEG block, red ink
// within its 16-row chroma block plus one row, so a red vowel sign must end a block earlier.
constexpr int characterTop = 10;
constexpr int characterEnd = 88;
constexpr int redCharacterEnd = 80;
constexpr double characterSize = 84;
constexpr int sideMargin = 3;
constexpr double narrowestLine = 0.8;

struct LineLook {
    FontFace CardFonts::*face;
    double size;
    Rgb colour;
};

LineLook lookOf(deck::LineKind kind) {
    switch (kind) {
    case deck::LineKind::Example:
        return {&CardFonts::sans, 12, red};
    case deck::LineKind::Scientific:
        return {&CardFonts::serifBold, 17, black};
    case deck::LineKind::Simplified:
        return {&CardFonts::sansItalic, 13, black};
    case deck::LineKind::AfterConsonant:
        return {&CardFonts::sansCondensed, 11, red};
    case deck::LineKind::WesternDigit:
        return {&CardFonts::sans, 22, black};
    case deck::LineKind::DevanagariParts:
        return {&CardFonts::devanagari, 20, black};
    case deck::LineKind::LatinParts:
        return {&CardFonts::sans, 14, black};
    }
    return {};
}

// Baselines of the text lines, top to bottom. Text starts at row 96 at the earliest, and red
// text on a card 191 rows high no earlier than row 112, the next chroma block.
std::vector<int> baselinesOf(deck::CardKind kind) {
    switch (kind) {
    case deck::CardKind::Vowel:
        return {116, 142};
    case deck::CardKind::Consonant:
        return {109, 133, 155};
    case deck::CardKind::VowelSign:
        return {112, 131, 152};
    case deck::CardKind::Numeral:
        return {122};
    case deck::CardKind::Ligature:
        return {120, 148};
    }
    return {};
}

Pos26 centredX(int width, const InkBox& ink) {
    return (Pos26(width) * 64 - ink.width()) / 2 - ink.left;
}

// The text at `size`, or narrowed down to `narrowest` and then made smaller as far as needed
// for its ink to fit the given box.
ShapedText fitted(FontFace& face, double size, std::string_view text, int maxWidth, int maxHeight,
                  double narrowest = 1) {
    double width = 1;
    for (;;) {
        ShapedText shaped(face, size, text, width);
        const InkBox ink = shaped.ink();
        const double wide = double(maxWidth) * 64 / double(ink.width());
        const double tall = double(maxHeight) * 64 / double(ink.height());
        if (wide >= 1 && tall >= 1)
            return shaped;
        if (wide < 1 && width > narrowest) {
            width = std::max(narrowest, std::floor(width * wide * 64 - 1) / 64);
            continue;
        }
        size = std::floor(size * std::min(wide, tall) * 64 - 1) / 64;
    }
}

void paintCharacter(RgbImage& card, CardFonts& fonts, const deck::CardText& face) {
    const bool vowelSign = face.kind == deck::CardKind::VowelSign;
    // The hollow outline's pen reaches a pixel beyond the glyph's own ink.
    const int top = vowelSign ? characterTop + 1 : characterTop;
    const int end = vowelSign ? redCharacterEnd - 1 : characterEnd;
    const int side = vowelSign ? sideMargin + 1 : sideMargin;
    const ShapedText shaped = fitted(fonts.devanagariBold, characterSize, face.character,
                                     card.width - 2 * side, end - top);
    const InkBox ink = shaped.ink();
    const Pos26 x = centredX(card.width, ink);
    const Pos26 baseline = Pos26(top) * 64 + ((end - top) * 64 - ink.height()) / 2 - ink.top;
    if (!vowelSign) {
        GrayImage mask = emptyMask(card.width, card.height);
        shaped.fill(mask, x, baseline);
        paintMask(card, mask, black);
        return;
    }
    // The consonant as a hollow grey outline, the sign solid red on top of it.
    const unsigned ta = FT_Get_Char_Index(fonts.devanagariBold.face(), 0x0924);
    GrayImage outline = emptyMask(card.width, card.height);
    shaped.stroke(outline, x, baseline, outlineRadius,
                  [ta](const PlacedGlyph& g) { return g.id == ta; });
    paintMask(card, outline, hollowGrey);
    GrayImage sign = emptyMask(card.width, card.height);
    shaped.fill(sign, x, baseline, [ta](const PlacedGlyph& g) { return g.id != ta; });
    paintMask(card, sign, red);
}

void paintLine(RgbImage& card, CardFonts& fonts, const deck::TextLine& line, int baselineRow) {
    const LineLook look = lookOf(line.kind);
    const ShapedText shaped = fitted(fonts.*look.face, look.size, line.text,
                                     card.width - 2 * sideMargin, card.height, narrowestLine);
    const Pos26 x = centredX(card.width, shaped.ink());
    const Pos26 baseline = Pos26(baselineRow) * 64;
    GrayImage mask = emptyMask(card.width, card.height);
    shaped.fill(mask, x, baseline);
    paintMask(card, mask, look.colour);
    if (line.dottedLetter >= 0) {
        const InkBox letter = shaped.inkOfCluster(unsigned(line.dottedLetter));
        const int centre = int(std::lround(double(x + (letter.left + letter.right) / 2) / 64));
        fillRect(card, centre - 1, baselineRow + 2, 2, 2, look.colour);
    }
}

} // namespace

RgbImage paintCard(CardFonts& fonts, const deck::CardText& face, files::CardSize size) {
    RgbImage card = filledImage(size.width, size.height, white);
    paintCharacter(card, fonts, face);
    const std::vector<int> baselines = baselinesOf(face.kind);
    for (std::size_t i = 0; i < face.lines.size(); ++i)
        paintLine(card, fonts, face.lines[i], baselines[i]);
    return card;
}

} // namespace picturegen
