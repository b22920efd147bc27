#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace deck {

// One group of cards the learner ticks: a contiguous range of card numbers.
struct Category {
    std::string_view tickBox;
    std::string_view label;
    int size;
    int firstCard;
    bool tickedAtStart;

    constexpr int lastCard() const { return firstCard + size - 1; }
    constexpr bool holds(int cardNumber) const {
        return cardNumber >= firstCard && cardNumber <= lastCard();
    }
};

constexpr std::size_t categoryCount = 6;

// In draw order, which is neither the order on screen (Ligaturen stands above Zahlen) nor
// the order of the card numbers (the vowel signs 50-61 come second).
inline constexpr std::array<Category, categoryCount> categories{{
    {"CheckBox2", "Vokale (am Wortanfang)", 16, 1, true},
    {"CheckBox3", "Vokale (nach Konsonaten)", 12, 50, false},
    {"CheckBox4", "Konsonaten (Verschlusslaute) ", 25, 17, true},
    {"CheckBox5", "Konsonanten (Zisch-  und Hauchlaute)", 8, 42, false},
    {"CheckBox7", "Zahlen", 10, 62, false},
    {"CheckBox1", "Ligaturen", 15, 72, false},
}};

// The categories by what they hold.
inline constexpr const Category& vowelCards = categories[0];
inline constexpr const Category& vowelSignCards = categories[1];
inline constexpr const Category& stopCards = categories[2];
inline constexpr const Category& sibilantCards = categories[3];
inline constexpr const Category& numeralCards = categories[4];
inline constexpr const Category& ligatureCards = categories[5];

// The deck: every card of every category.
inline constexpr int firstCard = std::ranges::min(categories, {}, &Category::firstCard).firstCard;
inline constexpr int lastCard = std::ranges::max(categories, {}, &Category::lastCard).lastCard();
inline constexpr int cardCount = lastCard - firstCard + 1;
static_assert(
    [] {
        int cards = 0;
        for (const Category& category : categories)
            cards += category.size;
        return cards;
    }() == cardCount,
    "the categories' sizes add up to the deck from its first card to its last");

constexpr bool isCardNumber(int cardNumber) {
    return cardNumber >= firstCard && cardNumber <= lastCard;
}

// The category whose range holds the card, or nullptr for a number that names no card.
const Category* categoryOfCard(int cardNumber);

// Name of the hidden image control that holds the card's picture ("Image1" ... "Image86").
std::string cardHolderName(int cardNumber);

} // namespace deck
