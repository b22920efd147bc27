#pragma once

#include "deck/categories.h"

#include <array>
#include <string>

namespace picturegen::files {

struct CardSize {
    int width;
    int height;
};

// Pixel size of every card picture, index = card number - 1.
constexpr std::array<CardSize, deck::cardCount> cardSizes{{
    {153, 190}, // 1
    {103, 191}, // 2
    {60, 188},  // 3
    {134, 188}, // 4
    {91, 190},  // 5
    {153, 189}, // 6
    {98, 189},  // 7
    {129, 189}, // 8
    {151, 181}, // 9
    {101, 181}, // 10
    {61, 181},  // 11
    {134, 181}, // 12
    {90, 180},  // 13
    {152, 179}, // 14
    {96, 179},  // 15
    {128, 179}, // 16
    {150, 188}, // 17
    {100, 187}, // 18
    {61, 189},  // 19
    {135, 188}, // 20
    {89, 187},  // 21
    {149, 179}, // 22
    {100, 177}, // 23
    {61, 179},  // 24
    {133, 178}, // 25
    {90, 179},  // 26
    {150, 181}, // 27
    {102, 182}, // 28
    {60, 181},  // 29
    {134, 182}, // 30
    {91, 181},  // 31
    {149, 180}, // 32
    {101, 180}, // 33
    {61, 180},  // 34
    {134, 179}, // 35
    {91, 181},  // 36
    {151, 184}, // 37
    {101, 183}, // 38
    {61, 183},  // 39
    {134, 180}, // 40
    {90, 181},  // 41
    {149, 183}, // 42
    {101, 182}, // 43
    {62, 183},  // 44
    {134, 181}, // 45
    {150, 180}, // 46
    {100, 182}, // 47
    {60, 183},  // 48
    {88, 182},  // 49
    {103, 191}, // 50
    {152, 179}, // 51
    {134, 188}, // 52
    {91, 190},  // 53
    {153, 189}, // 54
    {98, 189},  // 55
    {129, 189}, // 56
    {151, 181}, // 57
    {61, 181},  // 58
    {134, 181}, // 59
    {90, 180},  // 60
    {152, 179}, // 61
    {153, 190}, // 62
    {153, 190}, // 63
    {153, 190}, // 64
    {153, 190}, // 65
    {153, 190}, // 66
    {153, 190}, // 67
    {153, 190}, // 68
    {153, 190}, // 69
    {153, 190}, // 70
    {153, 190}, // 71
    {150, 190}, // 72
    {150, 190}, // 73
    {150, 190}, // 74
    {150, 190}, // 75
    {150, 190}, // 76
    {150, 190}, // 77
    {150, 190}, // 78
    {150, 190}, // 79
    {150, 190}, // 80
    {150, 190}, // 81
    {150, 190}, // 82
    {150, 190}, // 83
    {150, 190}, // 84
    {150, 190}, // 85
    {150, 190}, // 86
}};

constexpr CardSize cardSize(int cardNumber) {
    return cardSizes[cardNumber - deck::firstCard];
}

// Baseline JPEGs at libjpeg's quality 75, as the cards have always been stored.
constexpr int jpegQuality = 75;

// The cards before the ligatures carry the density of print, the ligatures and the legend that
// of the screen.
constexpr int screenDotsPerInch = 72;
constexpr int cardDotsPerInch(int cardNumber) {
    return cardNumber < deck::ligatureCards.firstCard ? 200 : screenDotsPerInch;
}

// Where a card's picture lies in the output folder, as in assets/: "cards/07.jpg".
std::string cardFileName(int cardNumber);

} // namespace picturegen::files
