/*
 * Shapes a line of text once, then measures or draws it from the stored glyph positions. Both uses
 * go through forEachOutline, which reloads each glyph and lends a visitor a temporary outline:
 * inkWhere gathers bounds from it, stroke moves it into place and rasterises it. Stored positions
 * run upwards in y, ink boxes and mask rows downwards, so each use converts.
 */
#include "tools/picturegen/shaped_text.h"

#include FT_BBOX_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <climits>

namespace picturegen {

namespace {

struct MaskTarget {
    GrayImage* mask;
};

// FreeType hands over spans bottom-up in its own y; row 0 of the mask is the top.
void addSpans(int y, int count, const FT_Span* spans, void* user) {
    GrayImage& mask = *static_cast<MaskTarget*>(user)->mask;
    const int row = mask.height - 1 - y;
    if (row < 0 || row >= mask.height)
        return;
    for (int i = 0; i < count; ++i) {
        const int from = std::max(0, int(spans[i].x));
        const int to = std::min(mask.width, int(spans[i].x) + int(spans[i].len));
        for (int x = from; x < to; ++x) {
            std::uint8_t& v = mask.value[std::size_t(row) * mask.width + x];
            v = std::max(v, spans[i].coverage);
        }
    }
}

void render(FT_Library library, FT_Outline& outline, GrayImage& mask) {
    MaskTarget target{&mask};
    FT_Raster_Params params{};
    params.source = &outline;
    // Direct mode sends coverage spans to the callback instead of filling a bitmap, which lets
    // glyphs accumulate in one mask.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = addSpans;
    params.user = &target;
    // The clip box is in whole pixels, unlike the outline's 1/64 units.
    params.clip_box = {0, 0, mask.width, mask.height};
    FT_Outline_Render(library, &outline, &params);
}

} // namespace

ShapedText::ShapedText(FontFace& face, double pixelSize, std::string_view utf8, double width)
    : face_(face), pixelSize_(pixelSize), width_(width) {
    face_.setPixelSize(pixelSize_, width_);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), int(utf8.size()), 0, int(utf8.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face_.shaper(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    Pos26 penX = 0, penY = 0;
    for (unsigned i = 0; i < count; ++i) {
        // Offsets shift this glyph alone, while advances move the pen for the following ones: with
        // the pen at 640, an offset of -32 and an advance of 512, the glyph sits at 608 and the
        // next starts from 1152.
        glyphs_.push_back(
            {info[i].codepoint, info[i].cluster, penX + pos[i].x_offset, penY + pos[i].y_offset});
        penX += pos[i].x_advance;
        penY += pos[i].y_advance;
    }
    advance_ = penX;
    hb_buffer_destroy(buffer);
}

void ShapedText::forEachOutline(const OutlineVisitor& visit, Pos26 strokeRadius) const {
    // The face is held by reference, so its size may have changed since shaping; the outlines must
    // match the stored positions.
    face_.setPixelSize(pixelSize_, width_);
    FT_Stroker stroker = nullptr;
    // At radius 0 no stroker exists and visitors get the plain outline, which is how fill works
    // through stroke.
    if (strokeRadius > 0) {
        FT_Stroker_New(face_.library(), &stroker);
        FT_Stroker_Set(stroker, strokeRadius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
    }
    for (const PlacedGlyph& g : glyphs_) {
        // A glyph that fails to load is skipped without moving the others, as their positions are
        // already fixed.
        if (FT_Load_Glyph(face_.face(), g.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            continue;
        // This copy is separate from the face's glyph slot, so a visitor may alter the outline; it
        // is valid only during the visit.
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face_.face()->glyph, &glyph) != 0)
            continue;
        if (stroker)
            FT_Glyph_Stroke(&glyph, stroker, 1);
        if (glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            visit(g, reinterpret_cast<FT_OutlineGlyph>(glyph)->outline);
        FT_Done_Glyph(glyph);
    }
    if (stroker)
        FT_Stroker_Done(stroker);
}

InkBox ShapedText::inkWhere(const GlyphFilter& only) const {
    // Starts inverted so that the first inked glyph sets all four sides.
    InkBox box{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    forEachOutline([&](const PlacedGlyph& g, FT_Outline& outline) {
        if ((only && !only(g)) || outline.n_points == 0)
            return;
        FT_BBox b;
        FT_Outline_Get_BBox(&outline, &b);
        box.left = std::min(box.left, g.x + b.xMin);
        box.right = std::max(box.right, g.x + b.xMax);
        // Negation turns upward y into downward: with g.y = 0, yMax = 640 and yMin = -128, top is
        // -640 and bottom 128.
        box.top = std::min(box.top, -(g.y + b.yMax));
        box.bottom = std::max(box.bottom, -(g.y + b.yMin));
    });
    // Still inverted means nothing had ink, as with spaces or a filter without matches; the result
    // is then an all-zero box.
    if (box.left > box.right)
        return {};
    return box;
}

InkBox ShapedText::ink() const {
    return inkWhere({});
}

InkBox ShapedText::inkOfCluster(unsigned cluster) const {
    return inkWhere([cluster](const PlacedGlyph& g) { return g.cluster == cluster; });
}

void ShapedText::fill(GrayImage& mask, Pos26 x, Pos26 baseline, const GlyphFilter& only) const {
    stroke(mask, x, baseline, 0, only);
}

void ShapedText::stroke(GrayImage& mask, Pos26 x, Pos26 baseline, Pos26 radius,
                        const GlyphFilter& only) const {
    // Measures the baseline from the mask's bottom edge, as the rasteriser expects: height 100 and
    // baseline 4800 give 6400 - 4800 = 1600, or 25 pixels up.
    const Pos26 baselineUp = Pos26(mask.height) * 64 - baseline;
    forEachOutline(
        [&](const PlacedGlyph& g, FT_Outline& outline) {
            if (only && !only(g))
                return;
            FT_Outline_Translate(&outline, x + g.x, baselineUp + g.y);
            render(face_.library(), outline, mask);
        },
        radius);
}

} // namespace picturegen
