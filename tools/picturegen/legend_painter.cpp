#include "tools/picturegen/legend_painter.h"

#include "tools/picturegen/coverage.h"
#include "tools/picturegen/shaped_text.h"

#include <stdexcept>
#include <string_view>

namespace picturegen {

namespace {

struct LegendLook {
    FontFace CardFonts::*face;
    Rgb colour;
};

LegendLook lookOf(deck::LegendStyle style) {
    switch (style) {
    case deck::LegendStyle::Heading:
        return {&CardFonts::sansBold, black};
    case deck::LegendStyle::Example:
        return {&CardFonts::sans, red};
    case deck::LegendStyle::Plain:
        return {&CardFonts::sans, black};
    }
    return {};
}

// Shapes the text at the size whose ink is as tall as the rows firstRow ... lastRow, or a
// hair less, so that it fills the top and the bottom row and no row beyond.
ShapedText sizedToRows(FontFace& face, std::string_view text, int rows) {
    const Pos26 target = Pos26(rows) * 64;
    double size = rows;
    for (int attempt = 0; attempt < 20; ++attempt) {
        ShapedText shaped(face, size, text);
        const Pos26 height = shaped.ink().height();
        if (height <= target && height > target - 8)
            return shaped;
        size = size * double(target - 4) / double(height);
    }
    throw std::runtime_error("cannot size legend text");
}

} // namespace

RgbImage paintLegend(CardFonts& fonts, std::span<const deck::LegendLine> lines) {
    RgbImage legend = filledImage(deck::legendWidth, deck::legendHeight, white);
    for (const deck::LegendLine& line : lines) {
        const LegendLook look = lookOf(line.style);
        const ShapedText shaped =
            sizedToRows(fonts.*look.face, line.text, line.lastRow - line.firstRow + 1);
        const InkBox ink = shaped.ink();
        const Pos26 x = (Pos26(deck::legendWidth) * 64 - ink.width()) / 2 - ink.left;
        GrayImage mask = emptyMask(deck::legendWidth, deck::legendHeight);
        shaped.fill(mask, x, Pos26(line.firstRow) * 64 - ink.top);
        paintMask(legend, mask, look.colour);
    }
    return legend;
}

} // namespace picturegen
