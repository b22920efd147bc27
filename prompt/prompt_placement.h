#pragma once

namespace prompt {

enum class PromptMode {
    ShowCharacter,   // RadioButton1: the cover hides the transcriptions below the character
    ShowExplanation, // RadioButton2: the cover hides the character in the card's top half
};

struct PlacementInput {
    int pictureWidth;       // pw: the card now in the prompt view
    int pictureHeight;      // ph
    int panelWidth;         // PW
    int panelHeight;        // PH
    int viewTop;            // the prompt view's top within the panel; left as it is
    int coverPictureHeight; // ch: the cover picture's own height, not the card's
    PromptMode mode;
};

struct PromptPlacement {
    int viewLeft;
    int coverLeft;
    int coverTop;
    int coverWidth;
    int coverHeight;
};

// Centres the card in the panel and lays the cover over the half the mode hides.
PromptPlacement placePrompt(const PlacementInput& input);

} // namespace prompt
