#pragma once

#include "prompt/prompt_placement.h"

#include <optional>
#include <string>
#include <string_view>

namespace prompt {

// Which part of the picture in the prompt view the learner can see.
enum class VisiblePart {
    Whole,     // no cover: at start, and after the answer
    UpperPart, // covered in show-character mode: the character alone
    LowerPart, // covered in show-explanation mode: the text lines below the character
};

VisiblePart visiblePart(bool covered, PromptMode mode);

// What the prompt view shows, in words: the visible lines of the card (or, with no card, of the
// legend card), each named as the legend names it ("Zeichen, क"), joined by ". ". Nothing of a
// covered part is said.
std::string promptViewText(std::optional<int> cardNumber, VisiblePart part);

// What a screen reader says after a press of the prompt button: the button's new caption, then
// what the prompt view now shows (promptViewText), joined as its lines are.
std::string pressAnnouncement(std::string_view caption, std::string_view viewText);

} // namespace prompt
