#pragma once

#include "deck/categories.h"
#include "deck/random_generator.h"

#include <array>
#include <cstdint>
#include <optional>

namespace deck {

// Ticked state of each category's box, in draw order.
using TickStates = std::array<bool, categoryCount>;

// Sum of the sizes of the ticked categories (0 ... 86).
std::uint32_t tickedTotal(const TickStates& ticked);

// The card that r (0 <= r < total) stands for, walking the ticked categories in draw order;
// no card when no ticked category claims r.
std::optional<int> cardForDraw(const TickStates& ticked, std::uint32_t r);

// One draw: uniform over the cards of the ticked categories. With nothing ticked there is
// no card, but the generator still advances once.
std::optional<int> drawCard(const TickStates& ticked, RandomGenerator& random);

} // namespace deck
