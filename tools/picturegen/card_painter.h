#pragma once

#include "card_fonts.h"
#include "raster.h"

namespace picturegen {

// Card 1 ... 86 at its catalogued size: the character in the upper part, its text lines
// below, each part kept clear of the rows where the prompt's cover may cut the card.
RgbImage paintCard(CardFonts& fonts, int cardNumber);

} // namespace picturegen
