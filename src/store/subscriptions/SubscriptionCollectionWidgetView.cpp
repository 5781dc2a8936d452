/*
 * Shows one of three faces of a subscription button, chosen from what the player service says
 * about the subscription and today's claim. The layout entries for the three faces are built up
 * front; SwitchView picks a face, and ArrangeLayoutObjects hides everything and then shows that
 * face's parts. OnViewUpdate refreshes the countdown once in kRefreshUpdates updates and asks for
 * the calendar when the sale timer has run out. Replies come back through
 * UpdateUIAfterFetchingData, which clears the pending flag and picks the face again. Unloading the
 * view takes it off the player service's delegates.
 */
#include "store/subscriptions/SubscriptionCollectionWidgetView.h"

#include "casino/CasinoAccess.h"
#include "display/text/TWBMFontLabel.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/VLSUtils.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/sales/TWSalesManager.h"
#include "store/subscriptions/SubscriptionAnalytics.h"
#include "ui/widgets/TWButton.h"

using tarnwick::TWButton;
using whitelabel::PlayerService;

namespace velisto {
namespace {

// Compared as a whole with the tag of a reply, and it ends in the same "Key1" as kCalendarKey; a
// successful reply whose tag is neither this nor kDayTag changes nothing here.
constexpr char kCalendarTag[] = "Subscription.getCollectedDates|withDelegateKey1";
constexpr char kDayTag[] = "SetCalendarData";
constexpr char kCalendarPopup[] = "SubscriptionSaleCalendarPopup";
// The timer label starts with this text and goes back to it when no time is left.
constexpr char kNoTime[] = "00:00:00";

void Show(VLSDrawable* object) {
    if (object) object->SetVisible(true);
}

// Enables the button besides showing it, since a button that is visible but disabled would take no
// tap.
void ShowButton(TWButton* button) {
    if (!button) return;
    button->SetVisible(true);
    button->EnableButton();
}

// An amount of zero or less, as before the service knows one, falls back to the fixed text;
// 2500000 is written with commas as "2,500,000". The label reads this once, while it is built.
std::string BonusText() {
    const std::int64_t amount = PlayerService().GetSubscriptionAmount();
    return amount > 0 ? VLSUtils::FormatWithCommas(std::to_string(amount)) : "1,000,000";
}

} // namespace

// The seconds worked out here are a starting value; OnViewUpdate computes them again before it
// writes them to the label.
SubscriptionCollectionWidgetView::SubscriptionCollectionWidgetView()
    : TWWidgetView("SubscriptionCollectionWidgetView"),
      remainingSeconds(PlayerService().GetSubscriptionSaleTimer() - PlayerService().GetCurrentServerTime()) {}

VLSDrawable* SubscriptionCollectionWidgetView::CreateEntry(const LayoutEntry& entry) {
    // Matched on a part of the name, ahead of the table below, and kept so that OnViewUpdate can
    // rewrite its text.
    if (entry.type == "Label" && entry.NameContains("SaleTimer")) return saleTimerLabel = AddLabel(entry, kNoTime);
    return Build(
        entry,
        {
            {"Button", "SubscribeButton",
             AsButton({this, &SubscriptionCollectionWidgetView::OnSubscribeButtonClicked}).Into(subscribeButton)},
            {"Button", "CollectButton",
             AsButton({this, &SubscriptionCollectionWidgetView::OnCollectButtonClicked}).Into(collectButton)},
            {"Button", "SaleTimerButton",
             AsButton({this, &SubscriptionCollectionWidgetView::OnSubscriptionCalendarShowButtonClicked})
                 .Into(calendarButton)},
            {"Label", "*BonusValue*",
             [this](const LayoutEntry& label) { return bonusLabel = AddLabel(label, BonusText()); }},
            {"Animation", "SubscribeBgAnimation", AsSprite().Hidden().Into(subscribeAnimation)},
            {"Animation", "CollectBgAnimation", AsSprite().Hidden().Into(collectAnimation)},
        });
}

// Undoes the two registrations made by passing this view along: the claim in
// OnCollectButtonClicked and the fetch in RequestCalendar, the latter under the same key. Without
// it a late reply could still be addressed to a view that has gone.
void SubscriptionCollectionWidgetView::OnViewUnload() {
    PlayerService().RemoveSetCalendarDataForDateDelegate(this);
    PlayerService().RemoveGetCalendarDataDelegate(this, kCalendarKey);
}

// An inactive subscription wins over the claim state, so a claimed day still shows Subscribe once
// the subscription has ended.
void SubscriptionCollectionWidgetView::SwitchView() {
    const tarnwick::TWUserDataManager& users = PlayerService();
    Face wanted = face;
    if (!users.GetSubscriptionActive()) {
        wanted = Face::Subscribe;
    } else if (!users.GetSubscriptionSaleClaimedForCurrentDay()) {
        wanted = Face::Collect;
    } else {
        wanted = Face::NextBonus;
    }
    // An unchanged face keeps its layout as it is, which makes frequent calls cheap. The face
    // starts as None, which is never wanted, so the first call always arranges the layout.
    if (wanted == face) return;
    face = wanted;
    ArrangeLayoutObjects();
}

void SubscriptionCollectionWidgetView::ResetLayoutObjects() {
    for (VLSDrawable* object : GetLayoutObjects()) {
        if (object) object->SetVisible(false);
    }
    // These four are hidden through their own references as well, so the result does not depend on
    // the layout list holding them. A reference that is empty is passed over.
    for (VLSDrawable* object :
         {static_cast<VLSDrawable*>(bonusLabel.Get()), static_cast<VLSDrawable*>(saleTimerLabel.Get()),
          static_cast<VLSDrawable*>(collectAnimation.Get()), static_cast<VLSDrawable*>(subscribeAnimation.Get())}) {
        if (object) object->SetVisible(false);
    }
}

// Everything is hidden first, so a case has to name just what its face shows. An object that the
// layout lacks comes back as null, and the helpers skip it.
void SubscriptionCollectionWidgetView::ArrangeLayoutObjects() {
    ResetLayoutObjects();
    switch (face) {
    case Face::Subscribe:
        ShowButton(subscribeButton.Get());
        Show(subscribeAnimation.Get());
        Show(GetLayoutObjectByName<VLSDrawable>("SubscribeBg"));
        break;
    case Face::Collect:
        ShowButton(collectButton.Get());
        Show(collectAnimation.Get());
        Show(GetLayoutObjectByName<VLSDrawable>("CollectBg"));
        Show(bonusLabel.Get());
        break;
    case Face::NextBonus:
        ShowButton(calendarButton.Get());
        Show(saleTimerLabel.Get());
        Show(GetLayoutObjectByName<VLSDrawable>("NextBonusBg"));
        break;
    case Face::None: break;
    }
}

void SubscriptionCollectionWidgetView::OnViewUpdate() {
    // The countdown starts at 1, so the very first update does the work; after that it is set to
    // 60 and the next 59 updates return here.
    if (--updateCountdown != 0) return;
    const tarnwick::TWUserDataManager& users = PlayerService();
    const std::int64_t now = users.GetCurrentServerTime();
    // Worked out afresh every time, so that more than a day left still counts down once it is under a day.
    if (face == Face::NextBonus) {
        remainingSeconds = users.GetSubscriptionSaleTimer() - now;
        if (saleTimerLabel) {
            saleTimerLabel->SetText(remainingSeconds > 0 ? tarnwick::TWTimeUtils::FormatTimeToHMS(remainingSeconds)
                                                         : kNoTime);
        }
    }
    const bool active = users.GetSubscriptionActive();
    // A timer in the past means that the known day is over, so a fresh calendar is needed before a
    // face can be chosen; the NextBonus face stays until the reply. With a fetch already pending
    // the second branch can still run, and it calls SwitchView just where the face may no longer
    // fit the subscription.
    if (users.GetSubscriptionSaleTimer() < now && active && !calendarFetchRequested) {
        RequestCalendar();
    } else if ((active && face != Face::NextBonus) || (!active && face == Face::NextBonus)) {
        SwitchView();
    }
    updateCountdown = kRefreshUpdates;
}

// The flag goes up before the call, so a reply that arrives during the call can clear it again.
void SubscriptionCollectionWidgetView::RequestCalendar() {
    calendarFetchRequested = true;
    PlayerService().GetCalendarData(this, kCalendarKey);
}

void SubscriptionCollectionWidgetView::UpdateUIAfterFetchingData(const std::string& tag, bool success,
                                                                 EngineDictionary*) {
    // A failed claim ends up here too: it is answered with a fetch of the calendar, not with a
    // second claim, and the pending flag is up afterwards.
    if (!success) return RequestCalendar();
    if (tag != kCalendarTag && tag != kDayTag) return;
    // When the interruption popup takes over, the face stays and a pending flag is not cleared, so
    // OnViewUpdate starts no further fetch meanwhile.
    if (PlayerService().CheckAndTriggerInteruptedPopup()) return;
    calendarFetchRequested = false;
    SwitchView();
}

// The sale is looked up at the moment of the tap, and its label is an empty string when none is
// tagged.
void SubscriptionCollectionWidgetView::TrackButton(const std::string& label) const {
    const tarnwick::SubscriptionSaleLabel sale = tarnwick::SubscriptionSaleLabel::Current();
    tarnwick::TWCasinoManager& casino = whitelabel::Casino();
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        whitelabel::GameDelegate().getActiveScreenName(), label, "click", std::to_string(casino.GetPrimaryCurrency()),
        std::to_string(casino.GetXP()), "", tarnwick::TrackingTarget::InHouse, sale.label, "");
}

void SubscriptionCollectionWidgetView::OnSubscribeButtonClicked() {
    tarnwick::TWSalesManager& sales = *tarnwick::TWSalesManager::GetInstance();
    // Cleared before the sale opens, so that no name set earlier is still in place while it is
    // shown.
    sales.setSubscriptionSaleAnalyticsName("");
    sales.ShowSaleWithTag("subscription", whitelabel::GameDelegate().getActiveScreenName(), 2, false);
}

// The face is not changed here: the reply, or the next refresh, moves it on once the service
// counts the day as claimed.
void SubscriptionCollectionWidgetView::OnCollectButtonClicked() {
    tarnwick::TWUserDataManager& users = PlayerService();
    users.SetCalendarDataForDate(users.GetSubscriptionSaleCurrentDate(), false, this);
    TrackButton("subscription_collect");
}

void SubscriptionCollectionWidgetView::OnSubscriptionCalendarShowButtonClicked() {
    // Tracked before the popup is loaded, so the event names the screen on which the tap was made.
    TrackButton("subscription_timer");
    tarnwick::TWGame::GetInstance()->LoadPopup(kCalendarPopup, false, false, nullptr);
}

} // namespace velisto
