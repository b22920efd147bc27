#include "legend_painter.h"

#include "canvas.h"
#include "shaped_text.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace picturegen {

namespace {

struct LegendLine {
    std::string_view text;
    FontFace CardFonts::*face;
    int firstRow;
    int lastRow;
    Rgb colour;
};

constexpr std::array<LegendLine, 5> legendLines{{
    {"Zeichen", &CardFonts::sansBold, 27, 41, black},
    {"Beispiel für Aussprache", &CardFonts::sans, 87, 95, red},
    {"(nur manchmal)", &CardFonts::sans, 102, 110, red},
    {"wissenschaftliche Transkription", &CardFonts::sans, 128, 136, black},
    {"vereinfachte Transkription", &CardFonts::sans, 160, 168, black},
}};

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

RgbImage paintLegend(CardFonts& fonts) {
    RgbImage legend = filledImage(legendWidth, legendHeight, white);
    for (const LegendLine& line : legendLines) {
        const ShapedText shaped =
            sizedToRows(fonts.*line.face, line.text, line.lastRow - line.firstRow + 1);
        const InkBox ink = shaped.ink();
        const Pos26 x = (Pos26(legendWidth) * 64 - ink.width()) / 2 - ink.left;
        GrayImage mask = emptyMask(legendWidth, legendHeight);
        shaped.fill(mask, x, Pos26(line.firstRow) * 64 - ink.top);
        paintMask(legend, mask, line.colour);
    }
    return legend;
}

} // namespace picturegen
