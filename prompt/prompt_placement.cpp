#include "prompt/prompt_placement.h"

#include "pictures/rounding.h"

namespace prompt {

PromptPlacement placePrompt(const PlacementInput& in) {
    PromptPlacement out{};
    out.viewLeft = pictures::roundHalfEven(in.panelWidth / 2.0 - in.pictureWidth / 2.0);
    out.coverWidth = in.pictureWidth;
    out.coverHeight = pictures::roundHalfEven(in.pictureHeight / 2.0);
    out.coverLeft = out.viewLeft;
    if (in.mode == PromptMode::ShowCharacter) {
        // The offset follows the cover picture (190 / 2), whatever the card's own height; the
        // cover reaches past the card's bottom edge.
        out.coverTop = pictures::roundHalfEven(in.coverPictureHeight / 2.0) + in.viewTop;
        out.coverHeight = pictures::roundHalfEven(in.panelHeight / 2.0);
    } else {
        out.coverTop = in.viewTop;
    }
    return out;
}

} // namespace prompt
