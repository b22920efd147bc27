/*
 * Runs the prompt button's two-step cycle, choosing the step by comparing the button's caption. A
 * new prompt resets the practice surface, draws a card among the ticked categories, then positions
 * view and cover; the answer step hides the cover and puts the first caption back.
 */
#include "prompt/prompt_cycle.h"

#include "deck/card_draw.h"

namespace prompt {

namespace {

deck::TickStates readTicks(const PromptControls& controls) {
    deck::TickStates ticked{};
    for (std::size_t i = 0; i < ticked.size(); ++i)
        ticked[i] = controls.tickBoxes[i]->isChecked();
    return ticked;
}

void placeViewAndCover(const PromptControls& controls) {
    widgets::TImage& view = *controls.view;
    widgets::TImage& cover = *controls.cover;
    const PromptPlacement placement = placePrompt({
        .pictureWidth = view.picture().width(),
        .pictureHeight = view.picture().height(),
        .panelWidth = controls.panel->width(),
        .panelHeight = controls.panel->height(),
        .viewTop = view.y(),
        .coverPictureHeight = cover.picture().height(),
        .mode = chosenMode(controls),
    });
    // Only the horizontal position changes; the view's top is an input to the placement and stays
    // put.
    view.move(placement.viewLeft, view.y());
    cover.setGeometry(placement.coverLeft, placement.coverTop, placement.coverWidth,
                      placement.coverHeight);
    cover.show();
}

void newPrompt(const PromptControls& controls, deck::RandomGenerator& random) {
    controls.resetPracticeSurface();
    for (QLabel* label : controls.instructionLabels)
        label->show();
    controls.button->setText(answerCaption.toString());
    // With no box ticked there is no card: the view keeps the picture it holds.
    if (const std::optional<int> card = deck::drawCard(readTicks(controls), random))
        controls.view->assignPicture(controls.cardHolder(*card)->picture());
    // Must follow the assignment above, since the placement is computed from the size of the
    // picture now in the view.
    placeViewAndCover(controls);
}

void answer(const PromptControls& controls) {
    controls.cover->hide();
    controls.button->setText(newPromptCaption.toString());
}

} // namespace

void pressPromptButton(const PromptControls& controls, deck::RandomGenerator& random) {
    // Any caption other than the exact newPromptCaption counts as a request for the answer.
    if (controls.button->text() == newPromptCaption)
        newPrompt(controls, random);
    else
        answer(controls);
}

PromptMode chosenMode(const PromptControls& controls) {
    return controls.showCharacter->isChecked() ? PromptMode::ShowCharacter
                                               : PromptMode::ShowExplanation;
}

// Recognises the card by shared picture data, not by a stored number or by comparing pixels.
// Drawing on the view's or a holder's picture would give it separate data and break the match.
std::optional<int> cardInView(const PromptControls& controls) {
    for (int card = deck::firstCard; card <= deck::lastCard; ++card)
        if (controls.view->picture().sharesDataWith(controls.cardHolder(card)->picture()))
            return card;
    return std::nullopt;
}

} // namespace prompt
