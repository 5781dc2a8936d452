/*
 * Runs the subscription calendar: it builds the day tiles from the player service's calendar and
 * drives requests and the coin flight from OnViewUpdate. Countdowns there are measured in updates,
 * not in seconds. A reply comes to UpdateUIAfterFetchingData, which sets those countdowns and
 * flags and, on success, rebuilds the view. If a reward is due, touches on the host are blocked
 * until ShowCoinsFly has run, where the reward is credited and touches return. Unloading removes
 * the delegates and settles the day for a calendar that has been updated at least once.
 */
#include "store/subscriptions/SubscriptionSaleCalendarWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoHUD.h"
#include "data/config/SubscriptionSaleCalendarTileModel.h"
#include "display/screens/VLSInteractionHandler.h"
#include "display/text/TWBMFontLabel.h"
#include "engine/base/Log.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/subscriptions/SubscriptionSaleCalendarTileWidget.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWGenericWidgetModel.h"

using velisto::LayoutEntry;
using velisto::VLSDrawable;
using whitelabel::PlayerService;

namespace tarnwick {
namespace {

// A reply with this tag ends the day request; one to a calendar fetch leaves dayRequestInFlight as
// it is.
constexpr char kDayTag[] = "SetCalendarData";
constexpr char kNoTime[] = "00:00:00";
/// The most seconds left at opening for which the label counts down.
constexpr std::int64_t kLastSecondOfADay = 86399;
constexpr int kUpdatesPerSecond = 60;

std::string TimeText(std::int64_t seconds) { return seconds > 0 ? TWTimeUtils::FormatTimeToHMS(seconds) : kNoTime; }

// A configured popup text wins; the built sentence with the daily amount stands in when that text
// is empty.
std::string StripText() {
    const std::string text = PopupText("SubscriptionSaleCalendarStripLabel");
    if (!text.empty()) return text;
    return SubscriptionSaleCalendarTileModel::GetFormattedReward(PlayerService().GetSubscriptionAmount()) +
           " CREDITS EVERY DAY YOU LOG IN!";
}

// Index 0 gives "Widget00" and index 8 "Widget08"; the tile and its layout box take the same name
// from here.
std::string TileName(int index) { return engine::Format("Widget%02d", index); }

void ShowHudKeepingItsWayBack(TWCasinoHUD& hud) {
    // Showing the HUD turns all of its buttons on, its way back too; on the main lobby, where that button has nowhere
    // to lead and is left off and unseen, it would stay on screen after the calendar, answering no tap. It keeps the
    // state that it had.
    auto* back = hud.GetLayoutObjectByName<TWButton>(TWGameDelegate::kBackButton);
    const bool backWasOff = back && back->IsDisabled();
    hud.setIsHudVisible(true);
    if (backWasOff) back->DisableButton();
}

} // namespace

// The model is there to carry the layout; its bool is not read by the calendar's own code. The
// fonts are loaded ahead of initWithModel, in the same order that BuildTiles follows for a tile.
velisto::Owned<velisto::TWWidgetView> SubscriptionSaleCalendarWidget::Create() {
    auto model = std::make_unique<velisto::TWGenericWidgetModel<bool>>(false);
    model->AddLayout(kLayout);
    auto view = velisto::MakeOwned<SubscriptionSaleCalendarWidget>();
    view->LoadFontConfig(kFontConfig);
    view->initWithModel(std::move(model));
    return view;
}

// Whether the label ticks is decided by the seconds left at this point, while the end time is read
// again after every successful reply.
SubscriptionSaleCalendarWidget::SubscriptionSaleCalendarWidget()
    : TWWidgetView("SubscriptionSaleCalendarWidget"),
      remainingSeconds(PlayerService().GetSubscriptionSaleTimer() - PlayerService().GetCurrentServerTime()),
      subscriptionEndTime(PlayerService().GetSubscriptionSaleTimer()) {}

VLSDrawable* SubscriptionSaleCalendarWidget::CreateEntry(const LayoutEntry& entry) {
    // The rectangle is not drawn itself: it gives the position and size from which the tiles are
    // laid out.
    if (entry.type == "Rect") return BuildTiles(entry), nullptr;
    const bool trial = PlayerService().GetSubscriptionSaleTrialPeriod();
    return Build(
        entry,
        {
            {"Label", "StripLabel", [this](const LayoutEntry& label) { return AddLabel(label, StripText()); }},
            {"Label", "Timerlabel", AsLabel(TimeText(remainingSeconds)).Into(timerLabel)},
            {"Button", "TOSSubscriptionButton", AsButton({this, &SubscriptionSaleCalendarWidget::OnTOSButtonClicked})},
            {"Button", "InfoButton", AsButton({this, &SubscriptionSaleCalendarWidget::OnInfoButton})},
            {"Badge", "TrialPeriodActive",
             [this, trial](const LayoutEntry& badge) { return trial ? AddSprite(badge) : nullptr; }},
            {"Badge", "SubscriptionActive",
             [this, trial](const LayoutEntry& badge) { return trial ? nullptr : AddSprite(badge); }},
        });
}

// Indexes count from 0 and days from 1, so index 4 is day 5. The array's order gives the day
// numbers, and the first element that is not a dictionary ends the row of tiles.
void SubscriptionSaleCalendarWidget::BuildTiles(const LayoutEntry& entry) {
    const TWUserDataManager& users = PlayerService();
    const bool due = users.GetSubscriptionSaleEligibleForReward();
    const int currentDay = users.GetSubscriptionSaleCurrentDay();
    const std::vector<Ref<EngineObject>> days = tree::Children(users.getSubscriptionSaleCalendarArray());
    for (std::size_t index = 0; index < days.size(); ++index) {
        auto* day = tree::Dictionary(days[index].Get());
        if (!day) break;
        const int tileIndex = static_cast<int>(index);
        auto model = std::make_unique<SubscriptionSaleCalendarTileModel>();
        model->InitWithDictionary(day);
        model->AddLayout(kTileLayout, 1);
        auto tile = velisto::MakeOwned<SubscriptionSaleCalendarTileWidget>(TileName(tileIndex), tileIndex + 1);
        tile->LoadFontConfig(kFontConfig);
        tile->SetPlatformFontAssetManager(GetPlatformFontAssetManager());
        tile->initWithModel(std::move(model));
        velisto::layoutData box = entry;
        box.name = TileName(tileIndex);
        // Whole rows and columns: the ninth tile starts the second row.
        const int column = tileIndex % kTilesPerRow;
        const int row = tileIndex / kTilesPerRow;
        // Tiles step by half the rectangle's size, and rows go towards smaller y. With a rectangle
        // of 200 by 160, index 10 is column 2 of row 1 and lands 200 to the right and 80 lower in
        // y.
        box.x = entry.x + static_cast<float>(column) * entry.w / 2;
        box.y = entry.y - static_cast<float>(row) * entry.h / 2;
        tile->InitWithLayoutData(box);
        // Read after the box has placed the tile and before AddWidget takes it over. Without a
        // reward due the origin keeps its earlier value, which ShowCoinsFly then does not use.
        if (tileIndex + 1 == currentDay && due) coinFlyOrigin = {tile->GetCenterX(), tile->GetCenterY()};
        AddWidget(std::move(tile));
    }
}

void SubscriptionSaleCalendarWidget::OnInitcompleted() {
    // Touches stay off while the coins are still to fly, so the player cannot leave in between;
    // ShowCoinsFly turns them on again.
    if (PlayerService().GetSubscriptionSaleEligibleForReward()) SetHostTouch(false);
    Report("trigger");
    dayRequestInFlight = false;
}

// The delegate key here must match the empty key that this widget passes to GetCalendarData.
void SubscriptionSaleCalendarWidget::OnViewUnload() {
    Report("close");
    PlayerService().RemoveSetCalendarDataForDateDelegate(this);
    PlayerService().RemoveGetCalendarDataDelegate(this, "");
    // Closed before its coin fly, the calendar would leave the day that the server paid uncounted.
    if (updated) PlayerService().SettleSubscriptionDayWithRecord();
}

// The HUD's turn comes after the calendar's own drawing, so whatever it draws here lands on top.
void SubscriptionSaleCalendarWidget::Draw() {
    TWWidgetView::Draw();
    if (TWCasinoHUD* hud = whitelabel::Casino().getHUD()) hud->PostDraw();
}

// The flag is set when there is no player record yet or when the record says that the tooltip has
// not been shown.
void SubscriptionSaleCalendarWidget::ClosingParent() {
    const whitelabel::WLUserData* record = whitelabel::PlayerRecordIfAny();
    if (!record || !record->isSubscriptionToolTipShown) PlayerService().setReturnedFromSubscriptionCalendar(true);
}

// Raising the flag first keeps OnViewUpdate from closing the host again on each update after the
// subscription has ended. A popup is closed through its own ClosePopUp; any other host gets
// TriggerClose.
void SubscriptionSaleCalendarWidget::CloseHost() {
    closing = true;
    if (auto* popup = dynamic_cast<TWPopupScreen*>(parent.Get())) {
        popup->ClosePopUp();
    } else if (velisto::TWWidgetViewParent* host = parent.Get()) {
        host->TriggerClose();
    }
}

// A parent that does not handle interactions, or none at all, is left alone.
void SubscriptionSaleCalendarWidget::SetHostTouch(bool enabled) {
    auto* handler = dynamic_cast<velisto::VLSInteractionHandler*>(parent.Get());
    if (!handler) return;
    enabled ? handler->EnableAllInteractions() : handler->DisableAllInteractions();
}

void SubscriptionSaleCalendarWidget::SendDayRequest() {
    // Set before the call, so that a reply arriving during it is not overwritten; while it is up,
    // OnViewUpdate starts no regular request.
    dayRequestInFlight = true;
    TWUserDataManager& users = PlayerService();
    users.SetCalendarDataForDate(users.GetSubscriptionSaleCurrentDate(), true, this);
}

void SubscriptionSaleCalendarWidget::OnViewUpdate() {
    updated = true;
    TWUserDataManager& users = PlayerService();
    // An ended subscription stops everything below: no tick, no coins and no request, just the one
    // closing of the host.
    if (!users.GetSubscriptionActive()) {
        if (!closing) CloseHost();
        return;
    }
    // The day that the app knows may be an earlier one: collected yesterday and opened today without a restart, the
    // calendar would find it claimed, ask for no day and leave today's coins to be missed. One with nothing to pay
    // asks the server for its today as it opens, and a day still to collect is then asked for as any other.
    if (!todayAsked) {
        todayAsked = true;
        if (users.GetSubscriptionSaleClaimedForCurrentDay() && !users.GetSubscriptionSaleEligibleForReward()) {
            users.GetCalendarData(this, "");
        }
    }
    const std::int64_t now = users.GetCurrentServerTime();
    // Starts at 1, so the label is written on the first update and then on every 60th.
    if (--secondTick <= 0) {
        // Only a countdown that opened under a day ticks; a longer one keeps the text that it opened with, which a
        // reload of the view writes again.
        if (remainingSeconds <= kLastSecondOfADay) {
            // Taken from the end time instead of counted down by one, so slow or skipped updates
            // do not make the label drift.
            remainingSeconds = subscriptionEndTime - now;
            if (timerLabel) timerLabel->SetText(TimeText(remainingSeconds));
        }
        secondTick = kUpdatesPerSecond;
    }
    // From 80, eighty updates count down and the next one starts the flight. The shown flag keeps
    // it to one flight until a reply with a reward due arms it again.
    if (coinFlyDelay >= 1) {
        --coinFlyDelay;
    } else if (!coinFlyShown) {
        coinFlyShown = true;
        ShowCoinsFly();
    }
    // The countdown starts at -1, so a day not yet claimed is asked for at once; later requests
    // wait for it to run below zero again. It stands still while a request is in flight.
    if (!users.GetSubscriptionSaleClaimedForCurrentDay() && !dayRequestInFlight) {
        if (users.CheckAndTriggerInteruptedPopup() || users.getDismissCalendarPopup()) {
            CloseHost();
            // Cleared after use, or the next calendar to open would be dismissed as well.
            users.setDismissCalendarPopup(false);
        } else if (dayRequestCountdown < 0) {
            dayRequestCountdown = kDayRequestInterval;
            SendDayRequest();
        } else {
            --dayRequestCountdown;
        }
    }
    // Zero means that no retry is waiting. A failed reply sets it to 1800, and the update that
    // brings it to 0 sends one day request, unless the interruption popup has to be shown.
    if (retryCountdown >= 1 && --retryCountdown == 0) {
        if (users.CheckAndTriggerInteruptedPopup()) {
            CloseHost();
        } else {
            SendDayRequest();
        }
    }
    // From 0, the first update past the end lowers the countdown to -1 and the second fetches the
    // calendar; then it starts from 1000. An end time back in the future resets it, ready for the
    // next expiry.
    if (subscriptionEndTime < now) {
        if (expiryRefetchCountdown < 0) {
            expiryRefetchCountdown = kExpiryRefetchInterval;
            users.GetCalendarData(this, "");
        } else {
            --expiryRefetchCountdown;
        }
    } else {
        expiryRefetchCountdown = 0;
    }
}

// The flight needs the HUD, but the credit does not: without a HUD the record is still updated.
// Eligibility is cleared after the record has accepted the day, so a refused update leaves the
// reward due. Touches come back in every case, even when nothing was paid.
void SubscriptionSaleCalendarWidget::ShowCoinsFly() {
    TWUserDataManager& users = PlayerService();
    TWCasinoHUD* hud = whitelabel::Casino().getHUD();
    if (users.GetSubscriptionSaleEligibleForReward() && coinFlyDelay <= 0) {
        if (hud) {
            ShowHudKeepingItsWayBack(*hud);
            // The origin is in this widget's coordinates and is converted to world coordinates for
            // the HUD.
            const int x = GetWorldCoordinateX(static_cast<int>(coinFlyOrigin.x));
            const int y = GetWorldCoordinateY(static_cast<int>(coinFlyOrigin.y));
            hud->CollectCoinsFrom({static_cast<float>(x), static_cast<float>(y)});
        }
        TWUserData* record = TWGame::GetCustomeUserData<TWUserData>();
        if (record && record->UpdateCustomSubscription()) users.SetSubscriptionSaleEligibleForReward(false);
    }
    SetHostTouch(true);
}

void SubscriptionSaleCalendarWidget::UpdateUIAfterFetchingData(const std::string& tag, bool success,
                                                               EngineDictionary* reply) {
    if (tag == kDayTag) dayRequestInFlight = false;
    TWUserDataManager& users = PlayerService();
    if (success) {
        subscriptionEndTime = users.GetSubscriptionSaleTimer();
        // An end time in the future drops the rest of the wait, so a day that this reply leaves
        // unclaimed is asked for on the next update.
        if (users.GetCurrentServerTime() < subscriptionEndTime) dayRequestCountdown = -1;
        // Arms the delay and the flight afresh and blocks touches, as on opening. The reload that
        // follows builds the tiles again and with them the point where the coins start.
        if (users.GetSubscriptionSaleEligibleForReward()) {
            SetHostTouch(false);
            coinFlyDelay = kCoinFlyDelay;
            coinFlyShown = false;
        }
        ReloadView();
    } else {
        retryCountdown = kRetryDelay;
    }
    // The mark is put on failed replies too, provided that there is a dictionary to carry it.
    if (reply) reply->Set("CalendarReloaded", velisto::VLSString::createWithBool(true));
}

// The page opens at its "#subscription" anchor; without a configured address the tap does nothing
// more than log.
void SubscriptionSaleCalendarWidget::OnTOSButtonClicked() {
    engine::Log("On Terms and services Button tapped");
    const std::string url = tree::Text(whitelabel::GameData().getGameConfig(), "ToSURL");
    if (!url.empty()) velisto::TWGenericUtils::OpenURL(url + "#subscription");
}

void SubscriptionSaleCalendarWidget::OnInfoButton() {
    engine::Log("On Info Button tapped");
    TWGame::GetInstance()->LoadPopup("SubscriptionSaleInfoPopup", true, false);
}

// The screen's name becomes part of the event: a screen called "Lobby" gives "open_from_Lobby".
void SubscriptionSaleCalendarWidget::Report(const std::string& action) const {
    TWCasinoManager& casino = whitelabel::Casino();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        "subscription_info", action, "open_from_" + whitelabel::GameDelegate().getActiveScreenName(),
        std::to_string(casino.GetPrimaryCurrency()), std::to_string(casino.GetXP()), "", TrackingTarget::InHouse,
        PlayerService().GetSubscriptionSalePackName(), "");
}

} // namespace tarnwick
