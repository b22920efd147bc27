/*
 * Ties a FreeType face to a HarfBuzz font made from it and keeps both at the same size. The
 * destructor releases them in reverse order of creation.
 */
#include "tools/picturegen/font_face.h"

#include <hb-ft.h>

#include <cmath>
#include <stdexcept>

namespace picturegen {

FontFace::FontFace(const std::string& path) {
    if (FT_Init_FreeType(&library_) != 0)
        throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot open font " + path);
    }
    // HarfBuzz takes its scale from the face, so a size must be set before the font is created.
    setPixelSize(16);
    hbFont_ = hb_ft_font_create_referenced(face_);
    hb_ft_font_set_load_flags(hbFont_, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
}

FontFace::~FontFace() {
    hb_font_destroy(hbFont_);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void FontFace::setPixelSize(double pixels, double width) {
    // Sizes are in 1/64 pixel, so 16 becomes 1024.
    const auto height = static_cast<FT_F26Dot6>(std::lround(pixels * 64));
    const auto narrowed = static_cast<FT_F26Dot6>(std::lround(pixels * width * 64));
    if (height == height_ && narrowed == width_)
        return;
    height_ = height;
    width_ = narrowed;
    // At 72 dots per inch one point equals one pixel.
    FT_Set_Char_Size(face_, narrowed, height, 72, 72);
    if (hbFont_)
        hb_ft_font_changed(hbFont_);
}

} // namespace picturegen
