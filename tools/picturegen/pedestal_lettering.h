#pragma once

#include "tools/picturegen/card_fonts.h"
#include "tools/picturegen/coverage.h"

namespace picturegen {

constexpr int pedestalLetteringWidth = 200;
constexpr int pedestalLetteringHeight = 24;

// The line carved into the chariot's pedestal, "श्रीमद्भगवद्गीता", as a coverage mask.
GrayImage pedestalLettering(CardFonts& fonts);

} // namespace picturegen
