/*
 * Lays the ticked categories end to end in draw order and maps one random number onto that line,
 * so a category's chance grows with its size. An unticked category counts as size 0 and claims no
 * number.
 */
#include "deck/card_draw.h"

namespace deck {

namespace {
std::uint32_t effectiveSize(const TickStates& ticked, std::size_t index) {
    return ticked[index] ? static_cast<std::uint32_t>(categories[index].size) : 0u;
}
} // namespace

std::uint32_t tickedTotal(const TickStates& ticked) {
    std::uint32_t total = 0;
    for (std::size_t i = 0; i < categoryCount; ++i)
        total += effectiveSize(ticked, i);
    return total;
}

std::optional<int> cardForDraw(const TickStates& ticked, std::uint32_t r) {
    std::uint32_t offset = 0;
    for (std::size_t i = 0; i < categoryCount; ++i) {
        const std::uint32_t size = effectiveSize(ticked, i);
        // With categories 0 and 2 ticked, r = 20 lies in 16 ... 40 and gives 20 - 16 + 17 = card
        // 21.
        if (r >= offset && r < offset + size)
            return static_cast<int>(r - offset) + categories[i].firstCard;
        offset += size;
    }
    return std::nullopt;
}

std::optional<int> drawCard(const TickStates& ticked, RandomGenerator& random) {
    return cardForDraw(ticked, random.randomBelow(tickedTotal(ticked)));
}

} // namespace deck
