#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <string>

namespace picturegen {

// One font file, opened once, for shaping with HarfBuzz and outlines from FreeType at any
// pixel size. Glyphs are used unhinted so that outlines and advances scale exactly.
class FontFace {
public:
    explicit FontFace(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Sets the em size in pixels (kept to 1/64 pixel); a width below 1 narrows the glyphs.
    void setPixelSize(double pixels, double width = 1);

    FT_Library library() const { return library_; }
    FT_Face face() const { return face_; }
    hb_font_t* shaper() const { return hbFont_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    FT_F26Dot6 height_ = 0;
    FT_F26Dot6 width_ = 0;
};

} // namespace picturegen
