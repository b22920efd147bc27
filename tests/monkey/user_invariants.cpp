/*
 * Checks a running form against what its user can rely on, returning a description of the first
 * fault found or an empty string. The constructor records the starting pictures, and the later
 * checks compare the form with that record. afterEvent() has to be called after every event, since
 * it recognises a new prompt by comparing the button's caption with the one it saw last time. The
 * other public checks can run at any interval, except that the one for the pen is meant for
 * moments when no button is held.
 */
#include "user_invariants.h"

#include "practice/practice_surface.h"
#include "prompt/prompt_cycle.h"

#include <QCryptographicHash>

namespace monkey {

namespace {

constexpr int holderCount = 87; // Image0, the photo, and the 86 cards
const QRgb purple = qRgb(128, 0, 128);

// Covers the whole image memory, including any padding at the row ends. The view only points at
// the pixels, so nothing is copied for hashing.
QByteArray pixelHash(const QImage& pixels) {
    const QByteArrayView bytes(pixels.constBits(), pixels.sizeInBytes());
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QString colour(QRgb rgb) {
    return QStringLiteral("(%1,%2,%3)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

} // namespace

UserInvariants::UserInvariants(TForm1& form) : form_(form), viewBefore_(form.ImageA->picture()) {
    for (std::size_t i = 0; i < deck::categoryCount; ++i)
        tickBoxes_[i] =
            form.findChild<QCheckBox*>(QString::fromLatin1(deck::categories[i].tickBox));
    for (int i = 0; i < holderCount; ++i) {
        // Image0 to Image86 must all be direct children of the form, as the pointer is used at
        // once. The index in these lists is the number in the name, so a card's number finds its
        // holder directly.
        auto* holder = form.findChild<widgets::TImage*>(QStringLiteral("Image%1").arg(i),
                                                        Qt::FindDirectChildrenOnly);
        holderControls_.push_back(holder);
        holders_.push_back(holder->picture());
        holderHashes_.push_back(pixelHash(holder->picture().pixels()));
    }
    // A deep copy, so that drawing into the shared pixels of Image0 could not change the reference
    // as well.
    photo_ = holders_[0].pixels().copy();
}

QString UserInvariants::afterEvent() {
    const QString caption = form_.Button1->text();
    const bool asking = caption == prompt::answerCaption;
    if (!asking && caption != prompt::newPromptCaption)
        return QStringLiteral("Button1 reads \"%1\"").arg(caption);
    // The cover must be visible exactly while the button offers the answer; either mismatch is a
    // fault.
    if (form_.ImageB->isVisible() != asking)
        return QStringLiteral("the cover is %1 while Button1 reads \"%2\"")
            .arg(form_.ImageB->isVisible() ? "visible" : "hidden", caption);
    QString fault;
    // Only the change into asking marks a new prompt. Later events during the same prompt skip the
    // check, as the user may by then have drawn on the surface.
    if (asking && !asking_)
        fault = checkNewPrompt();
    asking_ = asking;
    // Saved after the check, which still needs the picture from before this event.
    viewBefore_ = form_.ImageA->picture();
    return fault;
}

QString UserInvariants::checkNewPrompt() {
    ++newPrompts_;
    const bool anyTicked =
        std::ranges::any_of(tickBoxes_, [](const QCheckBox* box) { return box->isChecked(); });
    if (anyTicked) {
        // The card is recognised by the holder whose picture data the view shares, not by
        // comparing pixels.
        const int card = cardInView();
        if (card == 0)
            return QStringLiteral("the new prompt shows no card's picture");
        ++cardsDrawn_[std::size_t(card)];
        if (!ticked(card))
            return QStringLiteral("card %1 drawn while %2 is not ticked")
                .arg(card)
                .arg(QString::fromLatin1(deck::categoryOfCard(card)->tickBox));
    } else {
        ++promptsWithNothingTicked_;
        // With no category ticked there is no card to draw, so the view must keep the picture it
        // had before the event.
        if (!form_.ImageA->picture().sharesDataWith(viewBefore_))
            return QStringLiteral("with nothing ticked the prompt view changed its picture");
    }
    const pictures::Picture& surface = form_.ImageForm->picture();
    // Sharing alone would not reveal strokes drawn into the shared pixels, so the content is
    // compared with the private copy too.
    if (!surface.sharesDataWith(holders_[0]) || surface.pixels() != photo_)
        return QStringLiteral("the new prompt left the practice surface other than the photo");
    for (const QLabel* label : {form_.Label2, form_.Label3, form_.Label11, form_.Label15})
        if (!label->isVisible())
            return QStringLiteral("the new prompt left %1 hidden").arg(label->objectName());
    return {};
}

// Returns 0 when the view shares data with no card; index 0 belongs to the photo.
int UserInvariants::cardInView() const {
    for (int card = deck::firstCard; card <= deck::lastCard; ++card)
        if (form_.ImageA->picture().sharesDataWith(holders_[std::size_t(card)]))
            return card;
    return 0;
}

// The first category that holds the card decides. A card in no category counts as not ticked.
bool UserInvariants::ticked(int card) const {
    for (std::size_t i = 0; i < deck::categoryCount; ++i)
        if (deck::categories[i].holds(card))
            return tickBoxes_[i]->isChecked();
    return false;
}

QString UserInvariants::penLiftedAfterLastRelease() const {
    if (practice::PenDown)
        return QStringLiteral("PenDown is still true after the last held button was released");
    return {};
}

QString UserInvariants::surfaceHoldsOnlyPhotoAndPurple() const {
    ++surfaceChecks_;
    const QImage& surface = form_.ImageForm->picture().pixels();
    // Must come before the loop, which reads both images with the same coordinates and as 32-bit
    // pixels.
    if (surface.size() != photo_.size() || surface.format() != photo_.format())
        return QStringLiteral("the practice surface's picture is %1 x %2, format %3")
            .arg(surface.width())
            .arg(surface.height())
            .arg(int(surface.format()));
    bool strokes = false;
    for (int y = 0; y < surface.height(); ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(surface.constScanLine(y));
        const auto* photo = reinterpret_cast<const QRgb*>(photo_.constScanLine(y));
        for (int x = 0; x < surface.width(); ++x) {
            if (shown[x] == photo[x])
                continue;
            // A pixel may differ from the photo only by being exactly the pen's purple; a blended
            // edge such as (127,0,128) would count as a fault.
            if (shown[x] != purple)
                return QStringLiteral("practice surface pixel (%1,%2) is %3 where the photo has %4")
                    .arg(x)
                    .arg(y)
                    .arg(colour(shown[x]), colour(photo[x]));
            strokes = true;
        }
    }
    // Adds one when this check saw any purple, however many pixels. The test uses the total to
    // prove that the pen really drew.
    surfaceChecksWithStrokes_ += strokes;
    return {};
}

QString UserInvariants::holdersUnchanged() const {
    for (int i = 0; i < holderCount; ++i) {
        const pictures::Picture& now = holderControls_[std::size_t(i)]->picture();
        // The two tests catch different faults: this one a holder given another picture, the hash
        // below a picture whose pixels were altered in place while still shared.
        if (!now.sharesDataWith(holders_[std::size_t(i)]))
            return QStringLiteral("Image%1 holds another picture than at start").arg(i);
        if (pixelHash(now.pixels()) != holderHashes_[std::size_t(i)])
            return QStringLiteral("the pixels of Image%1 changed").arg(i);
    }
    return {};
}

} // namespace monkey
