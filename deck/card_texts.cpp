/*
 * Turns a card number into the character and text lines of that card. The texts stand in constant
 * tables, one row per card, and cardText picks the table by the category range that holds the
 * number, then the row by the distance from the table's first card. The stops and the sibilants
 * share one table because their ranges adjoin. Compile-time checks tie the table sizes and the
 * ranges to the categories, so a change to either has to be made in both.
 */
#include "deck/card_texts.h"

#include "deck/categories.h"

#include <array>
#include <stdexcept>

namespace deck {

namespace {

// Serves the vowels and the vowel signs alike; for a sign, the character is the sign already
// joined to its consonant.
struct VowelRow {
    std::string_view character, scientific, simplified;
};

struct ConsonantRow {
    std::string_view character, example;
    // Byte offset into example, counted from 0: in "Feldhase" 3 marks the d, in "Thalamus" 0 marks
    // the T.
    int dottedLetter;
    std::string_view scientific, simplified;
};

struct LigatureRow {
    std::string_view conjunct, devanagariParts, latinParts;
};

// Equals the default of TextLine::dottedLetter, so a consonant without a dot reads the same as a
// line that never sets one.
constexpr int none = -1;

// The vowels at the start of a word (vowelCards).
constexpr std::array<VowelRow, 16> vowels{{
    {"अ", "a", "a"},
    {"आ", "ā", "a"},
    {"इ", "i", "i"},
    {"ई", "ī", "i, ee"},
    {"उ", "u", "u"},
    {"ऊ", "ū", "u, oo"},
    {"ऋ", "ṛ", "ri"},
    {"ॠ", "ṝ", "ri"},
    {"ऌ", "lṛ", "lri"},
    {"ॡ", "lṝ", "lri"},
    {"ए", "e", "e"},
    {"ऐ", "ai", "ai"},
    {"ओ", "o", "o"},
    {"औ", "au", "au, ou, ow"},
    {"अं", "aṃ", "am"},
    {"अः", "aḥ", "ah, aha"},
}};

// The consonants, the stops and then the sibilants and aspirates (stopCards, sibilantCards);
// a retroflex shares its dental partner's word, with a dot under one letter.
constexpr std::array<ConsonantRow, 33> consonants{{
    {"क", "Muskatnuss", none, "ka", "ka"}, {"ख", "Kasten", none, "kha", "kha"},
    {"ग", "Garten", none, "ga", "ga"},     {"घ", "Flughafen", none, "gha", "gha"},
    {"ङ", "Klang", none, "ṅa", "nga"},     {"च", "Tschakren", none, "ca", "cha"},
    {"छ", "Charlie", none, "cha", "chha"}, {"ज", "Justin", none, "ja", "ja"},
    {"झ", "Jenny", none, "jha", "jha"},    {"ञ", "Canyon", none, "ña", "na"},
    {"ट", "tanken", 0, "ṭa", "ta"},        {"ठ", "Thalamus", 0, "ṭha", "tha"},
    {"ड", "David", 0, "ḍa", "da"},         {"ढ", "Feldhase", 3, "ḍha", "dha"},
    {"ण", "Nase", 0, "ṇa", "na"},          {"त", "tanken", none, "ta", "ta"},
    {"थ", "Thalamus", none, "tha", "tha"}, {"द", "David", none, "da", "da"},
    {"ध", "Feldhase", none, "dha", "dha"}, {"न", "Nase", none, "na", "na"},
    {"प", "Papier", none, "pa", "pa"},     {"फ", "Pavian", none, "pha", "pha"},
    {"ब", "Bad", none, "ba", "ba"},        {"भ", "Bhagavad Gita", none, "bha", "bha"},
    {"म", "Magen", none, "ma", "ma"},      {"य", "Yasmintee", none, "ya", "ya"},
    {"र", "Raster", none, "ra", "ra"},     {"ल", "Laster", none, "la", "la"},
    {"व", "Wasser", none, "va", "va, wa"}, {"श", "Schatten", none, "śa", "sha, sa"},
    {"ष", "Schatten", 0, "ṣa", "sha"},     {"स", "Sunny", none, "sa", "sa"},
    {"ह", "harmlos", none, "ha", "ha"},
}};

// The vowel signs (vowelSignCards), each sign on ta.
constexpr std::array<VowelRow, 12> vowelSigns{{
    {"ता", "ā", "a"},
    {"ति", "i", "i"},
    {"ती", "ī", "i, ee"},
    {"तु", "u", "u"},
    {"तू", "ū", "u, oo"},
    {"तृ", "ṛ", "ri"},
    {"तॄ", "ṝ", "ri"},
    {"तॢ", "lṛ", "lri"},
    {"ते", "e", "e"},
    {"तै", "ai", "ai"},
    {"तो", "o", "o"},
    {"तौ", "au", "au, ou, ow"},
}};

// The numerals (numeralCards).
constexpr std::array<std::string_view, 10> numerals{"१", "२", "३", "४", "५",
                                                    "६", "७", "८", "९", "०"};
// Runs parallel to numerals, with zero last in both: a change of order in one needs the same
// change in the other.
constexpr std::array<std::string_view, 10> westernDigits{"1", "2", "3", "4", "5",
                                                         "6", "7", "8", "9", "0"};

// The ligatures (ligatureCards).
constexpr std::array<LigatureRow, 15> ligatures{{
    {"न्द", "न् + द", "n + da"},
    {"ष्य", "ष् + य", "ṣ + ya"},
    {"द्म", "द् + म", "d + ma"},
    {"ङ्ग", "ङ् + ग", "ṅ + ga"},
    {"द्य", "द् + य", "d + ya"},
    {"क्ष", "क् + ष", "k + ṣa"},
    {"ज्ञ", "ज् + ञ", "j + ña"},
    {"श्य", "श् + य", "ś + ya"},
    {"श्व", "श् + व", "ś + va"},
    {"र्म", "र् + म", "r + ma"},
    {"र्य", "र् + य", "r + ya"},
    {"र्त्य", "र् + त् + य", "r + t + ya"},
    {"प्र", "प् + र", "p + ra"},
    {"त्र", "त् + र", "t + ra"},
    {"न्त्र", "न् + त् + र", "n + t + ra"},
}};

// Each table holds the cards of its categories, in the order of their numbers.
static_assert(vowels.size() == vowelCards.size && vowelCards.firstCard == firstCard);
// From here the ranges are checked to follow one another without a gap: the vowels end at 1 + 16 -
// 1 = 16, so the stops start at 17.
static_assert(stopCards.firstCard == vowelCards.lastCard() + 1);
// Needed for the shared table: the stops end at 41 and the sibilants start at 42, so one
// subtraction indexes both.
static_assert(sibilantCards.firstCard == stopCards.lastCard() + 1);
static_assert(consonants.size() == stopCards.size + sibilantCards.size);
static_assert(vowelSignCards.firstCard == sibilantCards.lastCard() + 1);
// The sizes compared are the declared ones. The order of the rows, and that none is left out,
// isn't checked here.
static_assert(vowelSigns.size() == vowelSignCards.size);
static_assert(numeralCards.firstCard == vowelSignCards.lastCard() + 1);
static_assert(numerals.size() == numeralCards.size && westernDigits.size() == numeralCards.size);
static_assert(ligatureCards.firstCard == numeralCards.lastCard() + 1);
// With the check on the vowels, this pins both ends of the deck, so a new category outside the
// present range stops the build until it has texts here.
static_assert(ligatures.size() == ligatureCards.size && ligatureCards.lastCard() == lastCard);

} // namespace

// The returned views point into string literals and stay valid for the whole run; only the vector
// of lines belongs to the caller's copy.
CardText cardText(int cardNumber) {
    // Has to come first: the last branch takes whatever is left without a range check, and 87
    // would read ligatures[15], one past the end.
    if (!isCardNumber(cardNumber))
        throw std::out_of_range("no such card");
    if (vowelCards.holds(cardNumber)) {
        const VowelRow& row = vowels[cardNumber - vowelCards.firstCard];
        return {CardKind::Vowel,
                row.character,
                {{LineKind::Scientific, row.scientific}, {LineKind::Simplified, row.simplified}}};
    }
    if (stopCards.holds(cardNumber) || sibilantCards.holds(cardNumber)) {
        // Counted from the first stop for sibilants too: card 42 gives 42 - 17 = 25, the row of
        // "Yasmintee".
        const ConsonantRow& row = consonants[cardNumber - stopCards.firstCard];
        return {CardKind::Consonant,
                row.character,
                {{LineKind::Example, row.example, row.dottedLetter},
                 {LineKind::Scientific, row.scientific},
                 {LineKind::Simplified, row.simplified}}};
    }
    if (vowelSignCards.holds(cardNumber)) {
        const VowelRow& row = vowelSigns[cardNumber - vowelSignCards.firstCard];
        return {CardKind::VowelSign,
                row.character,
                {{LineKind::Scientific, row.scientific},
                 {LineKind::AfterConsonant, afterConsonant},
                 {LineKind::Simplified, row.simplified}}};
    }
    if (numeralCards.holds(cardNumber)) {
        // One index for both numeral tables: card 71 gives 9, the last entry of each, which is
        // zero.
        const int i = cardNumber - numeralCards.firstCard;
        return {CardKind::Numeral, numerals[i], {{LineKind::WesternDigit, westernDigits[i]}}};
    }
    // Only ligatures get this far, since the ranges cover the deck without gaps: card 83 gives row
    // 11, the conjunct of three members "r + t + ya".
    const LigatureRow& row = ligatures[cardNumber - ligatureCards.firstCard];
    return {
        CardKind::Ligature,
        row.conjunct,
        {{LineKind::DevanagariParts, row.devanagariParts}, {LineKind::LatinParts, row.latinParts}}};
}

} // namespace deck
