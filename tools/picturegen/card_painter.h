#pragma once

#include "card_fonts.h"
#include "raster.h"

#include "deck/card_sizes.h"
#include "deck/card_texts.h"

namespace picturegen {

// A card of the given size saying the given text: the character in the upper part, its text
// lines below, each part kept clear of the rows where the prompt's cover may cut the card.
RgbImage paintCard(CardFonts& fonts, const deck::CardText& text, deck::CardSize size);

} // namespace picturegen
