/*
 * Runs the popup that collects a subscription's daily coins, working with two records: newRecord,
 * the one passed in, and currentRecord, a copy that holds what is on show. Update regularly
 * derives a state from the copy, and entering AVAILABLE sends the collect request. The manager's
 * notifications bring the answer, which is written into the copy and displayed. A tap on collect
 * or close acknowledges that day and copies newRecord over currentRecord, so the popup moves on to
 * the following day. The observers last from LoadContent to UnloadContent, and the web game is
 * hidden for the same span.
 */
#include "store/subscriptions/SubscriptionSaleCollect.h"

#include "casino/CasinoAccess.h"
#include "display/text/BitmapFontLabel.h"
#include "engine/base/Log.h"
#include "foundation/ErrorReport.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "games/web/SpinGameManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/subscriptions/SubscriptionSaleManager.h"
#include "store/subscriptions/SubscriptionSaleVO.h"

#include <algorithm>

using dorodavir::SpinGameManager;
using velisto::LayoutEntry;
using velisto::VLSBasicObject;
using velisto::VLSDrawable;

namespace tarnwick {
namespace {

constexpr char kErrorTitle[] = "SUBSCRIPTION_SALE";
constexpr char kAmountFont[] = "UbuntoMonoBold_100";
constexpr char kTextFont[] = "SourceSansBoldPurple_60";
constexpr char kTitleFont[] = "SourceSansBlackPink_100";

struct LabelLook {
    const char* name;
    const char* font;
    float scale;
    const char* text;
};

// The empty texts are filled in later: coins and day by UpdateDisplayValues, the timer by
// UpdateTimer.
constexpr LabelLook kLabels[] = {
    {"CoinTxt", kAmountFont, 0.25f, ""},
    {"DayTxt", kTextFont, 0.55f, ""},
    {"AvailableTxtField", kTextFont, 0.55f, "AVAILABLE IN"},
    {"Title", kTitleFont, 0.7f, "DAILY MILLIONAIRE"},
    {"TimerTxt", kAmountFont, 0.25f, ""},
};

void ReportCollectError(const std::string& message) {
    velisto::ReportError(kErrorTitle, message, velisto::GetSettings().errorOwner);
}

// A separate object, so that changes for display do not reach the record that was passed in; null
// gives a fresh record with its defaults.
Ref<SubscriptionSaleVO> CopyOf(const SubscriptionSaleVO* record) {
    auto copy = MakeRef<SubscriptionSaleVO>();
    if (record) copy->SetWithData(*record);
    return copy;
}

} // namespace

Ref<TWPopupScreen> SubscriptionSaleCollect::Create(SubscriptionSaleVO* subscription) {
    return MakeRef<SubscriptionSaleCollect>(subscription);
}

// A record passed in is shared, not copied, into newRecord, so later changes to it are seen here.
// With null both members still point to a record, and the methods below use them without a check.
SubscriptionSaleCollect::SubscriptionSaleCollect(SubscriptionSaleVO* subscription)
    : SCCPopupScreen(true),
      newRecord(subscription ? Ref<SubscriptionSaleVO>(subscription) : MakeRef<SubscriptionSaleVO>()),
      currentRecord(CopyOf(subscription)) {}

// Repeats the removal from UnloadContent for a popup that is destroyed without being unloaded.
SubscriptionSaleCollect::~SubscriptionSaleCollect() {
    velisto::StopObserving(SubscriptionSaleManager::kCollectSuccess, this);
    velisto::StopObserving(SubscriptionSaleManager::kCollectFailed, this);
}

void SubscriptionSaleCollect::LoadContent() {
    SCCPopupScreen::LoadContent();
    const std::string path = SubscriptionSaleManager::GetInstance()->GetOrHandlePopupTexture(currentRecord.Get());
    // Without a downloaded layout the popup still opens on the bundled one, and the fallback is
    // reported.
    if (path.empty()) {
        LoadLayout(kBundledLayout, 1);
        ReportCollectError("SubscriptionSaleCollect::BUNDLED Texture");
    } else {
        LoadLayout(path, 1);
    }
    // The labels, buttons and day cells need the layout loaded above. The observers come last, so
    // that an answer finds them in place.
    for (const LabelLook& look : kLabels) WriteLabel(look.name, look.text, look.font, look.scale);
    BindButton("CollectBtn", {this, &SubscriptionSaleCollect::OnCollectTapped});
    if (TWButton* close = BindSmallButton("CloseBtn", {this, &SubscriptionSaleCollect::OnCloseClick})) {
        closeButton = close;
    }
    ArrangeLayoutObjects();
    SpinGameManager::HideGame(true);
    velisto::Observe(SubscriptionSaleManager::kCollectSuccess, this, &SubscriptionSaleCollect::OnCollectSuccess);
    velisto::Observe(SubscriptionSaleManager::kCollectFailed, this, &SubscriptionSaleCollect::OnCollectFailed);
    TarnwickAnalyticsManager::GetInstance()->TrackGUIEvents("popup", "SubscriptionSaleCollectPopup", "open");
}

// Answers are cut off before the content goes, and the game comes back last, as the counterpart of
// HideGame in LoadContent.
void SubscriptionSaleCollect::UnloadContent() {
    velisto::StopObserving(SubscriptionSaleManager::kCollectSuccess, this);
    velisto::StopObserving(SubscriptionSaleManager::kCollectFailed, this);
    velisto::Post("TRIGGER_SURFACING_AFTER_PURCHASE");
    SCCPopupScreen::UnloadContent();
    TarnwickAnalyticsManager::GetInstance()->TrackGUIEvents("popup", "SubscriptionSaleCollectPopup", "close");
    SpinGameManager::ShowGame(true);
}

VLSDrawable* SubscriptionSaleCollect::CreateEntry(const LayoutEntry& entry) {
    // The day panel's templates are kept to copy from, and not drawn themselves.
    if (entry.name == "ShadeRight") return cellTemplate = entry, nullptr;
    if (entry.name == "ShadeLeft") return spacingTemplate = entry, nullptr;
    if (entry.name == "TickLeft") return tickTemplate = entry, nullptr;
    if (entry.name == "UnTickLeft") return untickTemplate = entry, nullptr;
    // Drawn like a normal sprite but also remembered, because the state changes show and hide it.
    if (entry.name == "AvailableTxt") return availableMarker = AddSprite(entry), availableMarker.Get();
    if (entry.name == "InfoPanel" || entry.name == "Panel") return AddSprite(entry), nullptr;
    return CreatePlainEntry(entry);
}

void SubscriptionSaleCollect::Update(std::int64_t now) {
    SCCPopupScreen::Update(now);
    // With timerResetFrames at 10, eleven updates bring the counter to -1 and the twelfth
    // refreshes the timer again.
    if (frameCounter < 0) {
        frameCounter = timerResetFrames;
        UpdateTimer();
    } else {
        --frameCounter;
    }
}

void SubscriptionSaleCollect::UpdateTimer() {
    AvailableState state = AvailableState::WAITING;
    // Completion is checked first, so a finished subscription never becomes available however its
    // wait time stands. A wait of exactly 0 still counts as waiting; it has to drop below zero.
    if (currentRecord->isCompleted) {
        state = AvailableState::FINISHED;
    } else if (currentRecord->GetRemainingWaitTime() < 0) {
        state = AvailableState::AVAILABLE;
    }
    OnAvailabilityStateChange(state);
    if (auto* timer = GetLayoutObjectByName<velisto::BitmapFontLabel>("TimerTxt")) {
        // The text counts down for the record passed in, while the state above follows the copy on
        // show; the two can differ until a tap brings the copy up to date.
        timer->SetText(velisto::VLSUtils::FormatTimeToHMS(newRecord->GetRemainingWaitTime()));
    }
}

void SubscriptionSaleCollect::SetShown(VLSDrawable* object, bool shown) const {
    if (object) object->SetVisible(shown);
}

void SubscriptionSaleCollect::SetShown(const std::string& name, bool shown) {
    SetShown(GetLayoutObjectByName<VLSDrawable>(name), shown);
}

void SubscriptionSaleCollect::OnAvailabilityStateChange(AvailableState state) {
    // UpdateTimer calls this again and again with the same state; returning here is what makes one
    // entry into AVAILABLE send one request and not one per refresh.
    if (state == availableState) return;
    availableState = state;
    TWButton* collect = GetButtonByName("CollectBtn");
    switch (state) {
    case AvailableState::AVAILABLE:
        // The request goes out as soon as the wait is over, without a tap; the button that appears
        // acknowledges the reward.
        SubscriptionSaleManager::GetInstance()->CollectSubscriptionSale(*currentRecord);
        if (collect) {
            collect->EnableButton();
            collect->SetVisible(true);
        }
        SetShown("TimerTxt", false);
        SetShown(availableMarker.Get(), false);
        break;
    // The button is disabled as well as hidden, and the countdown with its marker takes its place.
    case AvailableState::WAITING:
        if (collect) {
            collect->DisableButton();
            collect->SetVisible(false);
        }
        SetShown("TimerTxt", true);
        SetShown(availableMarker.Get(), true);
        break;
    case AvailableState::FINISHED:
        SetShown("AvailableTxtField", false);
        SetShown("TimerTxt", false);
        SetShown(availableMarker.Get(), false);
        break;
    case AvailableState::UNSET: break;
    }
    UpdateDisplayValues();
}

// Coins, day and panel are written together from the copy, so they describe the same day.
void SubscriptionSaleCollect::UpdateDisplayValues() {
    SetLabelText("CoinTxt", velisto::VLSUtils::FormatNumberWithSigns(currentRecord->nextCoins, 3));
    SetLabelText("DayTxt", "DAY " + std::to_string(currentRecord->nextDay));
    SetDayInDisplayPanel(currentRecord->nextDay);
}

// The old references are dropped first, or the indexes of the lists would no longer match the day
// numbers. Without a cell template there is no panel to build.
void SubscriptionSaleCollect::ArrangeLayoutObjects() {
    dayCells.clear();
    tickMarks.clear();
    untickMarks.clear();
    if (!cellTemplate) return;
    ConfigDisplayPanelCell();
    SetDayInDisplayPanel(currentRecord->nextDay);
}

void SubscriptionSaleCollect::ConfigDisplayPanelCell() {
    if (!cellTemplate) return;
    // The distance between two templates sets the step: with the cell at x 100 and the spacing
    // template at 160, the third cell sits 120 to the right of the first. Without a spacing
    // template the step is 0.
    const float spacing = spacingTemplate ? spacingTemplate->x - cellTemplate->x : 0;
    for (int index = 0; index < currentRecord->subscriptionPeriod; ++index) {
        VLSBasicObject* cell = AddSprite(*cellTemplate);
        cell->SetCenterX(cell->GetCenterX() + static_cast<float>(index) * spacing);
        dayCells.emplace_back(cell);
        // Centres a mark on its cell. A layout without that mark leaves its list empty, which
        // SetDayInDisplayPanel allows for.
        const auto addMark = [&](const std::optional<LayoutEntry>& look, std::vector<Weak<VLSBasicObject>>& marks) {
            if (!look) return;
            VLSBasicObject* mark = AddSprite(*look);
            mark->SetCenter(cell->GetCenterX(), cell->GetCenterY());
            marks.emplace_back(mark);
        };
        addMark(tickTemplate, tickMarks);
        addMark(untickTemplate, untickMarks);
    }
}

// Shades every cell except the given day's and marks the past. With 7 cells, day 4 and days 1 and
// 3 collected, cells 1 and 3 are ticked, cell 2 gets the missed mark, cell 4 is unshaded, and
// cells 4 to 7 carry no mark.
void SubscriptionSaleCollect::SetDayInDisplayPanel(int day) {
    const std::vector<int>& collected = currentRecord->collectedDays;
    // A list may be shorter than the row of cells or empty; the null returned for a missing mark
    // is ignored by SetShown.
    const auto markAt = [](const std::vector<Weak<VLSBasicObject>>& marks, std::size_t index) {
        return index < marks.size() ? marks[index].Get() : nullptr;
    };
    for (std::size_t index = 0; index < dayCells.size(); ++index) {
        const int cellDay = static_cast<int>(index) + 1;
        VLSBasicObject* tick = markAt(tickMarks, index);
        VLSBasicObject* untick = markAt(untickMarks, index);
        SetShown(dayCells[index].Get(), cellDay != day);
        SetShown(tick, true);
        SetShown(untick, false);
        if (std::find(collected.begin(), collected.end(), cellDay) == collected.end()) {
            SetShown(tick, false);
            if (cellDay < day) SetShown(untick, true);
        }
    }
}

void SubscriptionSaleCollect::OnCollectSuccess(EngineObject* reply) {
    // Any answer through this notification ends the run of failures, even one whose content is not
    // usable.
    failedCollectCount = 0;
    if (!tree::Dictionary(reply)) return;
    // A reply without a status is treated as an invalid pack and closes the popup.
    const std::string status = tree::Text(reply, "status", "invalidPack");
    if (status == "invalidPack") return ClosePopUp();
    if (status == "success") {
        // The manager has credited the coins already, whether this popup is open or not.
        currentRecord->nextCoins = tree::Int64(reply, "coinsRewarded");
        currentRecord->nextDay = tree::Int(reply, "rewardedDay");
    } else if (status == "claimed") {
        ClosePopUp();
    }
    // With a period of 7, a next day of 8 means that no further day is coming, so the countdown
    // and its marker are taken away.
    if (newRecord->nextDay > newRecord->subscriptionPeriod) {
        SetShown("AvailableTxtField", false);
        SetShown("TimerTxt", false);
        SetShown(availableMarker.Get(), false);
    }
    UpdateDisplayValues();
}

// Asks again at once after a failure until the limit is reached. With a limit of 3, the first two
// failures repeat the request and the third is reported instead; a success in between starts the
// count over.
void SubscriptionSaleCollect::OnCollectFailed(EngineObject*) {
    if (++failedCollectCount >= MAX_COLLECT_RETRY) {
        ReportCollectError(
            engine::Format("SubscriptionSaleCollect::OnCollectFailed->Day:%d Exceeded Retry", currentRecord->nextDay));
        return;
    }
    SubscriptionSaleManager::GetInstance()->CollectSubscriptionSale(*currentRecord);
}

// The result tells the caller whether the popup may close. Outside the AVAILABLE state there is
// nothing to acknowledge, so it is true straight away.
bool SubscriptionSaleCollect::OnCollectClick(EngineObject*) {
    if (TWButton* collect = GetButtonByName("CollectBtn")) collect->SetVisible(false);
    if (availableState != AvailableState::AVAILABLE) return true;
    // The day on show was acknowledged before, so the request is sent again, and false keeps the
    // popup open for its answer.
    if (lastAcknowledgedDay == currentRecord->nextDay) {
        SubscriptionSaleManager::GetInstance()->CollectSubscriptionSale(*currentRecord);
        return false;
    }
    lastAcknowledgedDay = currentRecord->nextDay;
    // The HUD takes the total from the player's record; nothing is added to the coins here.
    if (TWGenericHud* hud = whitelabel::GenericHud()) {
        hud->SetPrimaryCurrencyInHUD("PrimaryCurrency", whitelabel::PlayerRecord().GetCoins(), true);
    }
    // Saved before the copy is overwritten, because the finished case below puts them back.
    const int collectedDay = currentRecord->nextDay;
    const std::int64_t collectedCoins = currentRecord->nextCoins;
    currentRecord->SetWithData(*newRecord);
    // Past its last day the record names the day after the period, with no coins: copied as it stands, it told a
    // paying subscriber of an eighth day worth nothing, every day ticked and no way on but the close button. The last
    // day collected stays on show instead, nothing is left to collect or to ask again, and its collect closes the
    // popup.
    if (currentRecord->isCompleted) {
        currentRecord->nextDay = collectedDay;
        currentRecord->nextCoins = collectedCoins;
        OnAvailabilityStateChange(AvailableState::FINISHED);
        return true;
    }
    UpdateDisplayValues();
    return true;
}

// Before the last day a tap moves the popup on to the next day and leaves it open.
void SubscriptionSaleCollect::OnCollectTapped(EngineObject* sender) {
    if (OnCollectClick(sender) && currentRecord->isCompleted) ClosePopUp();
}

// Closing goes through the same acknowledgement as collecting, so a day that is ready is shown in
// the HUD before the popup goes.
void SubscriptionSaleCollect::OnCloseClick(EngineObject* sender) {
    if (OnCollectClick(sender)) ClosePopUp();
}

} // namespace tarnwick
