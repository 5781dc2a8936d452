/*
 * Builds one calendar day by deciding, entry by entry, which parts of the tile layout apply to it.
 * The decision compares the tile's day with the current day, taken at construction, and with
 * whether a reward is due. Once built, today's tile counts updates and then hides its amount.
 */
#include "store/subscriptions/SubscriptionSaleCalendarTileWidget.h"

#include "casino/CasinoAccess.h"
#include "data/config/SubscriptionSaleCalendarTileModel.h"
#include "display/text/TWBMFontLabel.h"

using velisto::LayoutEntry;
using velisto::VLSDrawable;
using whitelabel::PlayerService;

namespace tarnwick {

SubscriptionSaleCalendarTileWidget::SubscriptionSaleCalendarTileWidget(std::string widgetName, int day)
    : TWWidgetView(std::move(widgetName)), tileDay(day), currentDay(PlayerService().GetSubscriptionSaleCurrentDay()),
      trialDays(PlayerService().GetSubscriptionTrialDays()) {}

// Later days keep no reference to their amount label, so the hiding in OnViewUpdate leaves them
// alone.
void SubscriptionSaleCalendarTileWidget::OnInitcompleted() {
    if (tileDay == currentDay) amountLabel = GetLayoutObjectByName<velisto::TWBMFontLabel>("Amount");
}

void SubscriptionSaleCalendarTileWidget::OnViewUpdate() {
    // The first 40 updates count down to 0, and the 41st hides the label.
    if (amountHideCountdown >= 1) {
        --amountHideCountdown;
    } else if (amountLabel) {
        amountLabel->SetVisible(false);
    }
}

VLSDrawable* SubscriptionSaleCalendarTileWidget::CreateEntry(const LayoutEntry& entry) {
    const auto* model = GetModel<SubscriptionSaleCalendarTileModel>();
    const TWUserDataManager& users = PlayerService();
    const bool due = users.GetSubscriptionSaleEligibleForReward();
    // With current day 5, tile 5 is today while its reward is due and past afterwards; tile 4 is
    // past, and tile 6 is neither.
    const bool today = tileDay == currentDay && due;
    const bool past = tileDay <= currentDay && !today;
    // Must come before the tick checks, which read it for this same entry; a tile without a model
    // counts as not collected.
    if (entry.type == "Icon") isCollected = model && model->collected;
    if (entry.Is("Icon", "FilledTick")) return past && isCollected ? AddSprite(entry) : nullptr;
    if (entry.Is("Icon", "Tick")) return past && !isCollected ? AddSprite(entry) : nullptr;
    // With 3 trial days, the overlay starts at tile 4, and it is left out once the trial period is
    // over.
    if (entry.Is("Icon", "Overlay")) {
        return users.GetSubscriptionSaleTrialPeriod() && trialDays < tileDay ? AddSprite(entry) : nullptr;
    }
    if (entry.Is("Label", "Days")) return AddLabel(entry, std::to_string(model ? model->day : tileDay));
    if (entry.Is("Label", "Amount")) {
        if (tileDay > currentDay) {
            return AddLabel(entry, SubscriptionSaleCalendarTileModel::GetFormattedReward(model ? model->amount : 0));
        }
        // Today's amount comes from the player service, not from the tile's model; a past day has
        // none.
        if (today) {
            return AddLabel(entry,
                            SubscriptionSaleCalendarTileModel::GetFormattedReward(users.GetSubscriptionAmount()));
        }
        return nullptr;
    }
    if (entry.Is("Animation", "TickAnim") && today) {
        velisto::VLSBasicObject* animation = AddSprite(entry);
        animation->SetAnimationLoopCount(0);
        animation->SetVisible(true);
        animation->SetAnimated(true);
        tickAnimation = animation;
        return animation;
    }
    return nullptr;
}

} // namespace tarnwick
