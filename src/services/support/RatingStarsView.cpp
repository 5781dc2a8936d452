/*
 * Turns the numbered star animations of a layout into buttons and passes the tapped star's number
 * to the delegate after a delay. The rating waits in a member meanwhile, as HandOverRating takes
 * no argument.
 */
#include "services/support/RatingStarsView.h"

#include "display/tween/Tweener.h"
#include "services/support/NumberedEntry.h"

namespace velisto {
namespace {

constexpr int kLitFrame = 1;
constexpr int kTicksBeforeHandOver = 30;

} // namespace

VLSDrawable* RatingStarsView::CreateEntry(const LayoutEntry& entry) {
    const auto slot = SlotOf(entry, "RateStar", stars.size());
    if (entry.type != "Animation" || !slot) return nullptr;
    return AsButton({this, [this, slot] { OnStarTapped(*slot); }}).Into(stars[*slot])(entry);
}

void RatingStarsView::OnStarTapped(std::size_t slot) {
    // Includes the tapped star itself: slot 2 lights slots 0 to 2 and gives a rating of 3.
    for (std::size_t lit = 0; lit <= slot; ++lit) {
        if (stars[lit]) stars[lit]->SetFrame(kLitFrame);
    }
    rating = static_cast<int>(slot) + 1;
    Tweener::AddDelay(kTicksBeforeHandOver, Callback(this, &RatingStarsView::HandOverRating));
}

void RatingStarsView::HandOverRating() {
    if (delegate) delegate->NotifyStarRating(rating);
}

} // namespace velisto
