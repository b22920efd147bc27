#pragma once

#include "tools/picturegen/card_fonts.h"
#include "tools/picturegen/coverage.h"

#include <string>
#include <vector>

namespace picturegen {

struct SheetEntry {
    std::string label;
    RgbImage picture;
};

// All pictures side by side at natural size on a grey ground, each labelled, as a PNG file.
void writeContactSheet(CardFonts& fonts, const std::vector<SheetEntry>& entries,
                       const std::string& pngPath);

} // namespace picturegen
