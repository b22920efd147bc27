#pragma once

#include <string_view>
#include <vector>

namespace picturegen {

enum class LineStyle {
    Example,        // pronunciation example, red plain sans
    Scientific,     // scientific transcription, bold serif
    Simplified,     // simplified transcription, italic sans
    AfterConsonant, // the red "nach Konsonant" of a vowel sign
    WesternDigit,   // plain sans
    DevanagariParts,
    LatinParts,
};

struct TextLine {
    LineStyle style;
    std::string_view text;
    int dottedLetter = -1; // byte offset of the letter that carries the retroflex dot
};

enum class CardKind { Vowel, Consonant, VowelSign, Numeral, Ligature };

// What one card shows: its character and the text lines below it, top to bottom.
struct CardFace {
    CardKind kind;
    std::string_view character;
    std::vector<TextLine> lines;
};

// The face of card 1 ... 86.
CardFace cardFace(int cardNumber);

} // namespace picturegen
