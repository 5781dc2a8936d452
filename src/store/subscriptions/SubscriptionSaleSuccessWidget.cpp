/*
 * Shows the thank-you popup's texts, and turns its button press into a calendar entry for today.
 * Both kinds of calendar reply arrive in `UpdateUIAfterFetchingData`, and the flags
 * `waitingForDate` and `textRefreshPending` tell it which step the reply belongs to: fetch the
 * date, renew the texts or close the popup. The opening request comes from `OnInitcompleted`,
 * later ones from `OnCollectButton`. `OnViewUnload` ends the exchange by taking the widget off the
 * player service's delegates.
 */
#include "store/subscriptions/SubscriptionSaleSuccessWidget.h"

#include "casino/CasinoAccess.h"
#include "display/text/TWBMFontLabel.h"
#include "engine/base/Log.h"
#include "foundation/VLSUtils.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/sales/TWSalesManager.h"
#include "store/subscriptions/SubscriptionAnalytics.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWGenericWidgetModel.h"

using velisto::LayoutEntry;
using velisto::VLSDrawable;
using whitelabel::PlayerService;

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SubscriptionSaleSuccessWidget::Create() {
    auto model = std::make_unique<velisto::TWGenericWidgetModel<bool>>(false);
    model->AddLayout("SubscriptionSaleSuccessWidget_layout_widget");
    auto view = velisto::MakeOwned<SubscriptionSaleSuccessWidget>();
    view->LoadFontConfig("SubscriptionSaleFontConfig.json");
    view->initWithModel(std::move(model));
    return view;
}

// The sale's label and event id are copied once here, so the trigger, click and close events of
// one popup name the same sale even if the current sale changes meanwhile.
SubscriptionSaleSuccessWidget::SubscriptionSaleSuccessWidget() : TWWidgetView("SubscriptionSaleSuccessWidget") {
    const SubscriptionSaleLabel sale = SubscriptionSaleLabel::Current();
    salePriceLabel = sale.label;
    saleEventId = sale.eventId;
}

std::pair<std::string, std::string> SubscriptionSaleSuccessWidget::Texts() {
    const std::int64_t amount = PlayerService().GetSubscriptionAmount();
    // An amount of 0 or less counts as not known yet, and the texts then name 1,000,000 until a
    // calendar reply renews them.
    const std::string coins = amount > 0 ? velisto::VLSUtils::FormatWithCommas(std::to_string(amount)) : "1,000,000";
    if (PlayerService().GetSubscriptionNewUserStatus()) {
        return {PopupTextOr("SubscriptionSaleSuccessTopCoinLabelRestored",
                            "Your subscription has been restored! Make sure to log in every day to claim your " +
                                coins + "  credits."),
                PopupTextOr("SubscriptionSaleSuccessStripLabelRestored", "CLAIM YOUR " + coins + " CREDITS NOW!")};
    }
    return {PopupTextOr("SubscriptionSaleSuccessTopCoinLabel",
                        "You have successfully subscribed! Make sure to log in every day to claim your " + coins +
                            "  credits."),
            PopupTextOr("SubscriptionSaleSuccessStripLabel", "CLAIM YOUR FIRST " + coins + " CREDITS NOW!")};
}

// The labels are built from whatever the player service knows at this moment, which may be before
// the calendar reply. Both layout names are looked up again when that reply arrives, so a rename
// has to be made in both places.
VLSDrawable* SubscriptionSaleSuccessWidget::CreateEntry(const LayoutEntry& entry) {
    return Build(
        entry,
        {
            {"Label", "TopCoinLabel", [this](const LayoutEntry& label) { return AddLabel(label, Texts().first); }},
            {"Label", "StripLabel", [this](const LayoutEntry& label) { return AddLabel(label, Texts().second); }},
            {"Button", "CollectButton", AsButton({this, &SubscriptionSaleSuccessWidget::OnCollectButton})},
            {"Animation", "*", AsSprite()},
        });
}

void SubscriptionSaleSuccessWidget::OnInitcompleted() {
    // Set before the request goes out, so that even a reply delivered during the call is taken as
    // the text refresh and does not close the popup.
    textRefreshPending = true;
    PlayerService().GetCalendarData(this, kCalendarKey);
    Report("trigger");
    TWSalesManager& sales = *TWSalesManager::GetInstance();
    const std::string placement = sales.getSubscriptionSaleAnalyticsName();
    if (!placement.empty()) {
        whitelabel::TrackGUIAction("subscription_placement", "success", placement, salePriceLabel);
        // Clearing the placement makes it count for one success: the next popup finds it empty and
        // sends no placement event unless a new one was set.
        sales.setSubscriptionSaleAnalyticsName("");
    }
}

void SubscriptionSaleSuccessWidget::OnViewUnload() {
    // `Texts` picks the restored wording from this status, so resetting it here limits that
    // wording to the present popup.
    PlayerService().SetSubscriptionNewUserStatus(false);
    PlayerService().RemoveGetCalendarDataDelegate(this, kCalendarKey);
    PlayerService().RemoveSetCalendarDataForDateDelegate(this);
}

void SubscriptionSaleSuccessWidget::OnCollectButton() {
    engine::Log("On Collect button clicked");
    // The button stays usable after a failed request, so further presses repeat the request but
    // not the click event.
    if (!collectTracked) {
        collectTracked = true;
        Report("click");
    }
    TWUserDataManager& users = PlayerService();
    const std::string date = users.GetSubscriptionSaleCurrentDate();
    // From here on a successful reply means progress on the collect, so the pending refresh is
    // given up. With a date at hand the next success closes the popup; without one it first
    // supplies the date.
    textRefreshPending = false;
    waitingForDate = date.empty();
    if (waitingForDate) {
        users.GetCalendarData(this, kCalendarKey);
    } else {
        users.SetCalendarDataForDate(date, false, this);
    }
}

void SubscriptionSaleSuccessWidget::UpdateUIAfterFetchingData(const std::string&, bool success, EngineDictionary*) {
    // The flag is cleared before the success check, so a failed date fetch leaves nothing behind
    // and the next press decides afresh. `textRefreshPending` survives a failure, and a later
    // success can still renew the texts.
    const bool wasWaiting = waitingForDate;
    waitingForDate = false;
    if (!success) return;
    TWUserDataManager& users = PlayerService();
    if (wasWaiting) {
        // If the reply brought no date, nothing is recorded and the popup stays open for another
        // press.
        if (!users.GetSubscriptionSaleCurrentDate().empty()) {
            users.SetCalendarDataForDate(users.GetSubscriptionSaleCurrentDate(), false, this);
        }
    } else if (textRefreshPending) {
        textRefreshPending = false;
        const auto [top, strip] = Texts();
        if (auto* label = GetLayoutObjectByName<velisto::TWBMFontLabel>("TopCoinLabel")) label->SetText(top);
        if (auto* label = GetLayoutObjectByName<velisto::TWBMFontLabel>("StripLabel")) label->SetText(strip);
    } else if (auto* popup = dynamic_cast<TWPopupScreen*>(parent.Get())) {
        popup->ClosePopUp();
    }
}

void SubscriptionSaleSuccessWidget::Report(const std::string& action) const {
    TWCasinoManager& casino = whitelabel::Casino();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        "subscription_success", action, "open_from_" + whitelabel::GameDelegate().getActiveScreenName(),
        std::to_string(casino.GetPrimaryCurrency()), std::to_string(casino.GetXP()), "", TrackingTarget::InHouse,
        salePriceLabel, saleEventId);
}

} // namespace tarnwick
