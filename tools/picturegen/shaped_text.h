#pragma once

#include "tools/picturegen/coverage.h"
#include "tools/picturegen/font_face.h"

#include <functional>
#include <string_view>
#include <vector>

namespace picturegen {

// Lengths in 1/64 pixel ("26.6"), as FreeType and HarfBuzz give them.
using Pos26 = long;

struct PlacedGlyph {
    unsigned id;
    unsigned cluster; // byte offset of the glyph's first character in the text
    Pos26 x;          // from the run's origin, rightwards
    Pos26 y;          // from the baseline, upwards
};

// Ink bounds in pixel coordinates (x rightwards, y downwards), relative to the run's origin.
struct InkBox {
    Pos26 left = 0;
    Pos26 top = 0;
    Pos26 right = 0;
    Pos26 bottom = 0;
    Pos26 width() const { return right - left; }
    Pos26 height() const { return bottom - top; }
};

// A line of text shaped by HarfBuzz in one face at one pixel size.
class ShapedText {
public:
    // width below 1 narrows the glyphs, for a line that must fit a narrow card.
    ShapedText(FontFace& face, double pixelSize, std::string_view utf8, double width = 1);

    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    Pos26 advance() const { return advance_; }
    InkBox ink() const;
    // Ink of the glyphs belonging to the character starting at the given byte offset.
    InkBox inkOfCluster(unsigned cluster) const;

    using GlyphFilter = std::function<bool(const PlacedGlyph&)>;
    // Adds the filled glyphs, origin at (x, baseline) in 26.6 canvas pixels, to the mask
    // (coverage is combined by maximum, so overlapping glyph parts stay solid).
    void fill(GrayImage& mask, Pos26 x, Pos26 baseline, const GlyphFilter& only = {}) const;
    // Adds the glyph outlines stroked with a round pen of the given radius.
    void stroke(GrayImage& mask, Pos26 x, Pos26 baseline, Pos26 radius,
                const GlyphFilter& only = {}) const;

private:
    using OutlineVisitor = std::function<void(const PlacedGlyph&, FT_Outline&)>;
    void forEachOutline(const OutlineVisitor& visit, Pos26 strokeRadius = 0) const;
    InkBox inkWhere(const GlyphFilter& only) const;

    FontFace& face_;
    double pixelSize_;
    double width_;
    std::vector<PlacedGlyph> glyphs_;
    Pos26 advance_ = 0;
};

} // namespace picturegen
