#include "prompt/prompt_view_text.h"

#include "deck/card_texts.h"

#include <string_view>
#include <vector>

namespace prompt {

namespace {

// Screen readers at their default punctuation level say a colon or a semicolon as a word, but
// pause at a full stop and at a comma (speech-dispatcher's symbols: "." and "," at level "all").
constexpr std::string_view labelSeparator = ", ";
constexpr std::string_view separator = ". ";
constexpr std::string_view legendName = "Legende";

// The name a line is read out with: the legend's own words where the legend has them.
std::string_view labelOf(deck::LineKind kind) {
    // There is no default, so a compiler can warn about a LineKind without a name. An empty name
    // makes labelled return the bare text, without the colon.
    switch (kind) {
    case deck::LineKind::Example:
        return deck::legendExample;
    case deck::LineKind::Scientific:
        return deck::legendScientific;
    case deck::LineKind::Simplified:
        return deck::legendSimplified;
    case deck::LineKind::AfterConsonant:
        return {};
    case deck::LineKind::WesternDigit:
        return "Ziffer";
    case deck::LineKind::DevanagariParts:
        return "Zerlegung";
    case deck::LineKind::LatinParts:
        return "Zerlegung in Umschrift";
    }
    return {};
}

std::string labelled(std::string_view label, std::string_view text) {
    if (label.empty())
        return std::string(text);
    return std::string(label) + std::string(labelSeparator) + std::string(text);
}

std::string spokenLine(const deck::TextLine& line) {
    std::string spoken = labelled(labelOf(line.kind), line.text);
    // A negative index means no dotted letter. The index counts bytes and one byte is cut out, so
    // the letter has to be a single-byte character.
    if (line.dottedLetter >= 0)
        spoken +=
            ", Punkt unter " + std::string(line.text.substr(std::size_t(line.dottedLetter), 1));
    return spoken;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty())
            text += separator;
        text += part;
    }
    return text;
}

std::string cardText(int cardNumber, VisiblePart part) {
    const deck::CardText card = deck::cardText(cardNumber);
    std::vector<std::string> parts;
    if (part != VisiblePart::LowerPart)
        parts.push_back(labelled(deck::legendCharacter, card.character));
    if (part != VisiblePart::UpperPart)
        for (const deck::TextLine& line : card.lines)
            parts.push_back(spokenLine(line));
    return joined(parts);
}

// The cover cuts the legend card at its middle row in either mode; a line counts as seen
// where most of it is.
std::string legendText(VisiblePart part) {
    std::vector<std::string> parts;
    for (const deck::LegendLine& line : deck::legendLines) {
        // Compares twice the line's middle row with the height, which avoids halving. With a
        // height of 190, rows 80 to 100 add up to 180 and count as upper; rows 90 to 110 add up to
        // 200 and do not.
        const bool upper = line.firstRow + line.lastRow < deck::legendHeight;
        // For LowerPart the right-hand comparison is false, so the lines that are not upper match.
        if (part == VisiblePart::Whole || upper == (part == VisiblePart::UpperPart))
            parts.emplace_back(line.text);
    }
    return labelled(legendName, joined(parts));
}

} // namespace

VisiblePart visiblePart(bool covered, PromptMode mode) {
    if (!covered)
        return VisiblePart::Whole;
    return mode == PromptMode::ShowCharacter ? VisiblePart::UpperPart : VisiblePart::LowerPart;
}

std::string promptViewText(std::optional<int> cardNumber, VisiblePart part) {
    return cardNumber ? cardText(*cardNumber, part) : legendText(part);
}

std::string pressAnnouncement(std::string_view caption, std::string_view viewText) {
    return joined({std::string(caption), std::string(viewText)});
}

} // namespace prompt
