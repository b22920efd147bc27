#pragma once

#include "deck/categories.h"
#include "deck/random_generator.h"
#include "prompt/prompt_placement.h"
#include "widgets/image_control.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>

namespace prompt {

// The prompt button's caption is the cycle's only state.
inline constexpr QStringView newPromptCaption = u"Neue Vorgabe";
inline constexpr QStringView answerCaption = u"Vorgabe erläutern";

// The controls of the window that a press of the prompt button reads or changes.
struct PromptControls {
    QPushButton* button;                                   // Button1
    widgets::TImage* view;                                 // ImageA
    widgets::TImage* cover;                                // ImageB
    std::array<QLabel*, 4> instructionLabels;              // Label2, Label3, Label11, Label15
    std::array<QCheckBox*, deck::categoryCount> tickBoxes; // in draw order
    QRadioButton* showCharacter;                           // RadioButton1
    std::function<widgets::TImage*(int)> cardHolder;       // Image1 ... Image86 by card number
    QWidget* panel;                                        // Panel2
    std::function<void()> resetPracticeSurface;
};

// One press: a new, half-covered prompt when the caption reads "Neue Vorgabe", else the
// answer (the cover lifted).
void pressPromptButton(const PromptControls& controls, deck::RandomGenerator& random);

// The mode the radio buttons choose: RadioButton1 shows the character, RadioButton2 the
// explanation.
PromptMode chosenMode(const PromptControls& controls);

// The card whose picture the prompt view shows; none while it still shows the legend card.
std::optional<int> cardInView(const PromptControls& controls);

} // namespace prompt
