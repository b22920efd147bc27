#pragma once

#include "card_fonts.h"
#include "raster.h"

namespace picturegen {

constexpr int legendWidth = 150;
constexpr int legendHeight = 190;

// The legend card: where each kind of text stands on a card, each label on its own rows.
RgbImage paintLegend(CardFonts& fonts);

} // namespace picturegen
