/*
 * Fits one line of text into a mask of fixed size. It measures the ink at a trial size, scales by
 * the tighter of the two limits, shapes the text again and centres the new ink.
 */
#include "tools/picturegen/pedestal_lettering.h"

#include "tools/picturegen/coverage.h"
#include "tools/picturegen/shaped_text.h"

#include <algorithm>

namespace picturegen {

GrayImage pedestalLettering(CardFonts& fonts) {
    constexpr const char* text = "श्रीमद्भगवद्गीता";
    constexpr double trialSize = 32;
    constexpr int margin = 1;
    const InkBox trial = ShapedText(fonts.devanagariBold, trialSize, text).ink();
    const double scale =
        std::min(double(pedestalLetteringWidth - 2 * margin) * 64 / trial.width(),
                 double(pedestalLetteringHeight - 2 * margin) * 64 / trial.height());
    // The one per cent held back absorbs rounding at the new size: a scale of 2 gives 63.36
    // pixels, not 64.
    const ShapedText shaped(fonts.devanagariBold, trialSize * scale * 0.99, text);
    const InkBox ink = shaped.ink();
    GrayImage mask = emptyMask(pedestalLetteringWidth, pedestalLetteringHeight);
    // The ink need not begin at the pen origin, so its own offset is subtracted.
    shaped.fill(mask, (Pos26(pedestalLetteringWidth) * 64 - ink.width()) / 2 - ink.left,
                (Pos26(pedestalLetteringHeight) * 64 - ink.height()) / 2 - ink.top);
    return mask;
}

} // namespace picturegen
