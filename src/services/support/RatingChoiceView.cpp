/*
 * Builds a question with two faces from one layout. CreateEntry ties both pairs of buttons to the
 * same two handlers and hides the second pair; OnInitcompleted then swaps the pairs when the
 * widget's id calls for the rating question. Either face therefore reaches the delegate as a plain
 * true or false.
 */
#include "services/support/RatingChoiceView.h"

namespace velisto {

VLSDrawable* RatingChoiceView::CreateEntry(const LayoutEntry& entry) {
    const auto yes = AsButton({this, &RatingChoiceView::YesButtonTap});
    const auto no = AsButton({this, &RatingChoiceView::NoButtonTap});
    // A title that is no animation has no second frame to show, so OnInitcompleted then leaves the
    // first face as built.
    if (entry.name == "title") titleHasFaces = entry.isAnimation;
    return Build(entry, {
                            {"Button", "YesBtn", yes},
                            {"Button", "NoBtn", no},
                            {"Button", "RateBtn", yes.Hidden()},
                            {"Button", "LaterBtn", no.Hidden()},
                            {"Button", "*", {}},
                            {"*", "title", AsSprite().Into(title)},
                            {"text", "Content1", AsSprite().Hidden()},
                            {"text", "*", AsSprite().Into(content)},
                        });
}

void RatingChoiceView::OnInitcompleted() {
    if (!title || !titleHasFaces) return;
    const bool askForRating = GetWidgetId() != kHavingFunId;
    title->SetAnimated(false);
    // Frame 0 asks for the rating, frame 1 whether the player is having fun.
    title->SetFrame(askForRating ? 0 : 1);
    if (!askForRating) return;
    if (content) content->SetVisible(false);
    for (const char* first : {"YesBtn", "NoBtn"}) SetObjectVisible(first, false);
    for (const char* second : {"RateBtn", "LaterBtn", "Content1"}) SetObjectVisible(second, true);
}

void RatingChoiceView::YesButtonTap() {
    if (delegate) delegate->NotifyRatingChoice(true);
}

void RatingChoiceView::NoButtonTap() {
    if (delegate) delegate->NotifyRatingChoice(false);
}

} // namespace velisto
