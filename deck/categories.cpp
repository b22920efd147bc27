/*
 * Finds a card's category by testing each range in turn; the ranges do not overlap, so the table's
 * draw order does not affect the result.
 */
#include "deck/categories.h"

#include <algorithm>

namespace deck {

const Category* categoryOfCard(int cardNumber) {
    const auto found = std::ranges::find_if(
        categories, [cardNumber](const Category& category) { return category.holds(cardNumber); });
    // Points into the constant table, so the caller must not free it.
    return found == categories.end() ? nullptr : &*found;
}

std::string cardHolderName(int cardNumber) {
    return "Image" + std::to_string(cardNumber);
}

} // namespace deck
