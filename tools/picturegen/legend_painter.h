#pragma once

#include "tools/picturegen/card_fonts.h"
#include "tools/picturegen/coverage.h"

#include "deck/card_texts.h"

#include <span>

namespace picturegen {

// The legend card: where each kind of text stands on a card, each label on its own rows.
RgbImage paintLegend(CardFonts& fonts, std::span<const deck::LegendLine> lines);

} // namespace picturegen
