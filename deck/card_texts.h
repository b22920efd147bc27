#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace deck {

// The kinds of text line a card carries below its character.
enum class LineKind {
    Example,        // pronunciation example, red
    Scientific,     // scientific transcription
    Simplified,     // simplified transcription
    AfterConsonant, // the red "nach Konsonant" of a vowel sign
    WesternDigit,
    DevanagariParts, // a ligature's members in Devanagari
    LatinParts,      // a ligature's members in Latin letters
};

struct TextLine {
    LineKind kind;
    std::string_view text;
    int dottedLetter = -1; // byte offset of the letter that carries the retroflex dot
};

enum class CardKind { Vowel, Consonant, VowelSign, Numeral, Ligature };

// What one card says: its character and the text lines below it, top to bottom. The card
// pictures are drawn from this and the prompt view reads it out, so both say the same.
struct CardText {
    CardKind kind;
    std::string_view character;
    std::vector<TextLine> lines;
};

inline constexpr std::string_view afterConsonant = "nach Konsonant";

// The text of card 1 ... 86; throws std::out_of_range for any other number.
CardText cardText(int cardNumber);

// The legend card: what stands where on a card, each text on its own rows.
inline constexpr std::string_view legendCharacter = "Zeichen";
inline constexpr std::string_view legendExample = "Beispiel für Aussprache";
inline constexpr std::string_view legendSometimes = "(nur manchmal)";
inline constexpr std::string_view legendScientific = "wissenschaftliche Transkription";
inline constexpr std::string_view legendSimplified = "vereinfachte Transkription";

enum class LegendStyle { Heading, Example, Plain }; // black bold, red plain, black plain

struct LegendLine {
    std::string_view text;
    LegendStyle style;
    int firstRow;
    int lastRow;
};

inline constexpr int legendWidth = 150;
inline constexpr int legendHeight = 190;

inline constexpr std::array<LegendLine, 5> legendLines{{
    {legendCharacter, LegendStyle::Heading, 27, 41},
    {legendExample, LegendStyle::Example, 87, 95},
    {legendSometimes, LegendStyle::Example, 102, 110},
    {legendScientific, LegendStyle::Plain, 128, 136},
    {legendSimplified, LegendStyle::Plain, 160, 168},
}};

} // namespace deck
