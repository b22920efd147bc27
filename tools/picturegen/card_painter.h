#pragma once

#include "tools/picturegen/card_fonts.h"
#include "tools/picturegen/coverage.h"

#include "deck/card_texts.h"
#include "tools/picturegen/files/card_files.h"

namespace picturegen {

// A card of the given size saying the given text: the character in the upper part, its text
// lines below, each part kept clear of the rows where the prompt's cover may cut the card.
RgbImage paintCard(CardFonts& fonts, const deck::CardText& text, files::CardSize size);

} // namespace picturegen
