#pragma once

#include "app/tform1.h"
#include "deck/categories.h"
#include "pictures/picture.h"

#include <QByteArray>
#include <QCheckBox>
#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace monkey {

// What the learner relies on, whatever was clicked or typed: the prompt button reads one of
// its two captions and the cover matches it, every new card comes from a ticked category,
// the built-in pictures never change, and the practice surface holds nothing but the photo
// and purple strokes. Each check returns an empty string when it holds, else what broke.
class UserInvariants {
public:
    // Takes the pictures' state as it is now, decoding every holder once.
    explicit UserInvariants(TForm1& form);

    // Cheap checks, fit for every event: caption, cover, and a newly drawn card.
    QString afterEvent();
    QString penLiftedAfterLastRelease() const;
    QString surfaceHoldsOnlyPhotoAndPurple() const;
    QString holdersUnchanged() const;

    int newPrompts() const { return newPrompts_; }
    int promptsWithNothingTicked() const { return promptsWithNothingTicked_; }
    // How often each card came up (index 1 ... 86).
    const std::array<int, 87>& cardsDrawn() const { return cardsDrawn_; }
    int surfaceChecks() const { return surfaceChecks_; }
    // Surface checks that found purple strokes on the photo.
    int surfaceChecksWithStrokes() const { return surfaceChecksWithStrokes_; }

private:
    QString checkNewPrompt();
    int cardInView() const;
    bool ticked(int card) const;

    TForm1& form_;
    std::array<QCheckBox*, deck::categoryCount> tickBoxes_; // in draw order
    std::vector<widgets::TImage*> holderControls_;          // Image0 ... Image86
    std::vector<pictures::Picture> holders_;                // their pictures at start
    std::vector<QByteArray> holderHashes_;
    QImage photo_;
    bool asking_ = false;
    pictures::Picture viewBefore_;
    int newPrompts_ = 0;
    int promptsWithNothingTicked_ = 0;
    std::array<int, 87> cardsDrawn_{};
    mutable int surfaceChecks_ = 0;
    mutable int surfaceChecksWithStrokes_ = 0;
};

} // namespace monkey
