/*
 * Fills up to three numbered bubbles with texts about the subscription and hides those whose text
 * is empty. Each view update asks the player service whether a reward is due and, if so, has the
 * host close the popup, which the button can also do. Opening and closing are reported with the
 * player's balances.
 */
#include "store/subscriptions/SubscriptionSaleInfoWidget.h"

#include "casino/CasinoAccess.h"
#include "engine/base/Log.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWGenericWidgetModel.h"

using velisto::LayoutEntry;
using velisto::VLSDrawable;

namespace tarnwick {
namespace {

constexpr int kBubbles = 3;

// CreateEntry and OnInitcompleted both take the text from here, so a label and the check that
// hides its bubble agree.
std::string InfoText(int number) { return PopupText("SubscriptionSaleInfoText" + std::to_string(number)); }

} // namespace

velisto::Owned<velisto::TWWidgetView> SubscriptionSaleInfoWidget::Create() {
    auto model = std::make_unique<velisto::TWGenericWidgetModel<bool>>(false);
    model->AddLayout("SubscriptionSaleInfoWidget_layout_widget");
    auto view = velisto::MakeOwned<SubscriptionSaleInfoWidget>();
    view->LoadFontConfig("SubscriptionSaleFontConfig.json");
    view->initWithModel(std::move(model));
    return view;
}

VLSDrawable* SubscriptionSaleInfoWidget::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Label") {
        // The number ties layout to text: the label "Info2" gets "SubscriptionSaleInfoText2". A
        // label outside 1 to kBubbles is not built.
        for (int number = 1; number <= kBubbles; ++number) {
            if (entry.name == "Info" + std::to_string(number)) return AddLabel(entry, InfoText(number));
        }
        return nullptr;
    }
    if (entry.Is("Button", "GotItButton")) return AddButton(entry, {this, &SubscriptionSaleInfoWidget::OnGotItButton});
    if (entry.type == "Animation") return AddSprite(entry);
    return nullptr;
}

void SubscriptionSaleInfoWidget::OnInitcompleted() {
    Report("click");
    for (int number = 1; number <= kBubbles; ++number) {
        if (InfoText(number).empty()) SetObjectVisible("Bubble" + std::to_string(number), false);
    }
}

void SubscriptionSaleInfoWidget::OnViewUpdate() {
    if (closeRequested || !whitelabel::PlayerService().GetSubscriptionSaleEligibleForReward()) return;
    // Updates keep coming while the reward stays due, so the flag limits this to one close
    // request. It is set before TriggerClose so that an update arriving during the close finds it
    // set.
    closeRequested = true;
    if (velisto::TWWidgetViewParent* host = parent.Get()) host->TriggerClose();
}

void SubscriptionSaleInfoWidget::OnGotItButton() {
    engine::Log("On Collect button clicked");
    if (velisto::TWWidgetViewParent* host = parent.Get()) host->TriggerClose();
}

void SubscriptionSaleInfoWidget::Report(const std::string& action) const {
    TWCasinoManager& casino = whitelabel::Casino();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "subscription_details", action, "open_from_" + whitelabel::GameDelegate().getActiveScreenName(), "",
        std::to_string(casino.GetPrimaryCurrency()), std::to_string(casino.GetXP()),
        std::to_string(casino.GetSecondaryCurrency()), TrackingTarget::All, "");
}

} // namespace tarnwick
