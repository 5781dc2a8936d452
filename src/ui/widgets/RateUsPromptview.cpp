/*
 * Binds the layout's two buttons to handlers that pass the player's choice to the delegate as true
 * or false.
 */
#include "ui/widgets/RateUsPromptview.h"

namespace velisto {

RateUsPromptview::RateUsPromptview(std::string id, RateUsPromptViewDelegate* delegate, const std::string& layoutName)
    : TWWidgetView(std::move(id)), delegate(delegate) {
    // With an empty name nothing is loaded here, and the prompt has no buttons until a layout is
    // loaded.
    if (!layoutName.empty()) LoadLayout(layoutName, 1);
}

VLSDrawable* RateUsPromptview::CreateEntry(const LayoutEntry& entry) {
    return Build(entry, {
                            {"Button", "RateNow", AsButton({this, &RateUsPromptview::RateNowBtnTap})},
                            {"Button", "MaybeLater", AsButton({this, &RateUsPromptview::RateLaterBtnTap})},
                        });
}

void RateUsPromptview::RateNowBtnTap() {
    // The delegate is held weakly, so a tap after it has gone is ignored.
    if (delegate) delegate->NotifyRatingPrompt(true);
}

void RateUsPromptview::RateLaterBtnTap() {
    if (delegate) delegate->NotifyRatingPrompt(false);
}

} // namespace velisto
