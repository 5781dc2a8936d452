// The daily-reward subscription's calendar, and the renewal notices that the server keeps until they are cleared.

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "core/TWPlatformSDKManager.h"
#include "data/player/PlayerRequests.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/subscriptions/SubscriptionSaleManager.h"
#include "ui/popups/TWPopupManager.h"

#include <utility>

namespace tarnwick {

using namespace requests;

namespace {

constexpr const char* kCalendarMethod = "Subscription.getCollectedDates";
constexpr const char* kDateTag = "SetCalendarData";
constexpr int kMostCalendarRetries = 3;
constexpr int kFirstDayOfRenewal = 8;

/// Both the method key and the delegate's tag.
std::string CalendarKey(bool withDelegate, const std::string& suffix) {
    return kCalendarMethod + (withDelegate ? "|withDelegate" + suffix : "|withoutDelegate");
}

/// The calendar's entry of a day; null when it lists none.
EngineDictionary* CalendarDay(const EngineArray* days, int day) {
    for (EngineDictionary* entry : tree::Each<EngineDictionary>(days)) {
        if (tree::Int(entry, "day") == day) return entry;
    }
    return nullptr;
}

} // namespace

void TWUserDataManager::CheckAndGetCalendarData() { GetCalendarData(nullptr, ""); }

void TWUserDataManager::GetCalendarData(Delegate* delegate, const std::string& suffix) {
    const std::string key = CalendarKey(delegate != nullptr, suffix);
    AddUIRefreshDelegate(key, delegate);
    Call(key, {blobId, OS(), GameVersion()},
         {this, [this, key](EngineDictionary* reply) { GetCalendarDataSuccess(key, reply); }},
         {this, [this, key](EngineObject* failure) { GetCalendarDataFailed(key, failure); }});
}

void TWUserDataManager::RemoveGetCalendarDataDelegate(const Delegate* delegate, const std::string& suffix) {
    RemoveUIRefreshDelegate(CalendarKey(true, suffix), delegate);
}

void TWUserDataManager::GetCalendarDataSuccess(const std::string& tag, EngineDictionary* reply) {
    // A result that is not a calendar at all would read as no subscription: the lobby would offer the sale again to a
    // subscriber, and an open calendar would close on a day still to collect. It is a failed call instead.
    if (!reply) return GetCalendarDataFailed(tag, nullptr);
    LogReply("Inside Response dict = ", reply);
    StoreCalendar(reply);
    TriggerUIRefreshDelegate(tag, true, nullptr);
}

void TWUserDataManager::GetCalendarDataFailed(const std::string& tag, EngineObject* failure) {
    LogReply("Inside Response dict = ", failure);
    TriggerUIRefreshDelegate(tag, false, nullptr);
    if (subscription.fetchRetries >= kMostCalendarRetries) return;
    ++subscription.fetchRetries;
    CheckAndGetCalendarData();
}

void TWUserDataManager::StoreCalendar(const EngineDictionary* reply) {
    subscription.active = tree::Bool(reply, "status");
    if (!subscription.active) return;
    subscription.days = tree::Array(reply, "data");
    subscription.endTime = tree::Int64(reply, "subscriptionEndTime");
    subscription.amount = tree::Int64(reply, "itemValue");
    subscription.currentDate = tree::Text(reply, "CurrentDate");
    subscription.currentDay = tree::Int(reply, "CurrentDayNo");
    subscription.claimedToday = tree::Bool(reply, "currentDayClaimedStatus");
    // A reply that no longer names the day due would drop a paid day that the calendar has not counted yet.
    if (!tree::Bool(reply, "eligibility")) SettleSubscriptionDayWithRecord();
    subscription.eligible = tree::Bool(reply, "eligibility");
    // The day whose request failed took the record's balance, which may hold it already: the calendar counting it
    // again would show it twice. A later answer that pays it is counted by the record too, and only once the day is
    // known claimed is it out of doubt.
    if (!subscription.dateInDoubt.empty() && subscription.dateInDoubt == subscription.currentDate) {
        if (std::exchange(subscription.eligible, false)) ShowBalanceOfNextRecord();
        if (subscription.claimedToday) subscription.dateInDoubt.clear();
    }
    subscription.packName = tree::Text(reply, "analyticsName");
    subscription.inTrial = tree::Bool(reply, "isTrial");
    subscription.trialDays = tree::Int(reply, "trialDays");
    subscription.temporaryRecord = tree::Bool(reply, "isTempDictionarySet");
    // The subscription sale manager keeps a copy of its own, which the calendar's claims must move on too.
    if (subscription.claimedToday) SubscriptionSaleManager::GetInstance()->MarkDayCollected(subscription.currentDay);
    if (tree::Bool(reply, "isSubscriptionAutoRenewed")) ReportAutoRenewal(reply);
}

void TWUserDataManager::MarkSubscriptionDayCollected(int day) {
    // A calendar that names a later day has heard of this one already.
    if (subscription.active && day < subscription.currentDay) return;
    EngineDictionary* entry = subscription.active ? CalendarDay(subscription.days.Get(), day) : nullptr;
    // No calendar yet, or one without the day: only the server can say which day it is.
    if (!entry) return CheckAndGetCalendarData();
    tree::Set(entry, "collected", true);
    // The popup collects the server's today, so a calendar left on an earlier day moves on to it.
    subscription.currentDay = day;
    subscription.currentDate = tree::Text(entry, "date");
    subscription.claimedToday = true;
}

// The server pays a day when it answers the day's request, but the app counts it only when the calendar flies its
// coins, a moment after it opens. A calendar that goes before that (the back key, a failed first request that the
// player asks again and leaves at once, a later calendar reply that no longer names the day due) would leave the paid
// coins uncounted: the balance on show would stay behind the server's until the next start. Such a day is counted by
// no one; the player's record, which holds it, tells the balance instead.
void TWUserDataManager::SettleSubscriptionDayWithRecord() {
    if (!subscription.eligible) return;
    subscription.eligible = false;
    ShowBalanceOfNextRecord();
}

void TWUserDataManager::ShowBalanceOfNextRecord() {
    velisto::StopObserving(RefreshUserDataSucess, &settledDayHud);
    velisto::Observe(RefreshUserDataSucess, &settledDayHud, &SettledDayHud::Show);
    UserDataRefreshServer("", nullptr);
}

void TWUserDataManager::SettledDayHud::Show(EngineObject* fetched) {
    // A record that could not be read leaves the HUD to the next one that is.
    if (!tree::Bool(fetched)) return;
    velisto::StopObserving(RefreshUserDataSucess, this);
    if (TWGenericHud* hud = whitelabel::GenericHud()) hud->RefreshHUD(true);
    // An open machine's page keeps a balance of its own.
    whitelabel::WLUtility::GetInstance()->UpdateCoinsToHTML();
}

void TWUserDataManager::ReportAutoRenewal(const EngineDictionary* reply) {
    const int purchases = tree::Int(reply, "monetizationCount");
    if (purchases == 1) TarnwickAnalyticsManager::GetInstance()->TrackAdjustEvent("event5");
    if (purchases == 3) TarnwickAnalyticsManager::GetInstance()->TrackAdjustEvent("event6");
    TWPlatformSDKManager::GetInstance()->SetLastPurchaseAmount(tree::Float(reply, "amount"));
    SubscriptionSaleUpdateAutoRenewalFlag();
}

void TWUserDataManager::SetCalendarDataForDate(const std::string& date, bool, Delegate* delegate) {
    AddUIRefreshDelegate(kDateTag, delegate);
    ShowSpinner(kDateTag);
    Call(kCalendarMethod, {blobId, OS(), GameVersion(), Quoted(date)},
         {this, &TWUserDataManager::SetCalendarDataForDateSuccess},
         {this, [this, date](EngineObject* failure) {
              LogReply("Inside Response dict set = ", failure);
              // A request whose answer was lost, came damaged or never came may have been paid all the same, and
              // then nobody counts the day: the balance on show would stay a day's coins behind the server's until
              // the next start, for as long as the answers fail. The player's record, which holds what the server
              // paid, tells the balance instead.
              subscription.dateInDoubt = date;
              ShowBalanceOfNextRecord();
              FinishRequest(kDateTag, false);
          }});
}

void TWUserDataManager::RemoveSetCalendarDataForDateDelegate(const Delegate* delegate) {
    RemoveUIRefreshDelegate(kDateTag, delegate);
}

void TWUserDataManager::SetCalendarDataForDateSuccess(EngineDictionary* reply) {
    LogReply("Inside Response dict set = ", reply);
    // As for the fetch: no calendar in the reply leaves the day to be asked again.
    if (!reply) return FinishRequest(kDateTag, false);
    StoreCalendar(reply);
    EngineDictionary* answer = EngineDictionary::Create();
    FinishRequest(kDateTag, true, answer);
    if ((subscription.active || subscription.days) && !tree::Bool(answer, "CalendarReloaded")) {
        TWGame::GetInstance()->LoadPopup("SubscriptionSaleCalendarPopup");
    }
}

void TWUserDataManager::SendSubscriptionFlag(const char* tag, const char* method, const Parameters& extraParameters,
                                             void (TWUserDataManager::*followUp)(bool success)) {
    Parameters parameters = {blobId, OS(), GameVersion()};
    parameters.insert(parameters.end(), extraParameters.begin(), extraParameters.end());
    const auto finish = [=, this](bool success) {
        return Callback(this, [=, this](EngineObject* reply) {
            LogReply(engine::Format("Inside Response dict %s%s = ", tag, success ? "Success" : "Failed").c_str(),
                     reply);
            (this->*followUp)(success);
            TriggerUIRefreshDelegate(tag, success, nullptr);
        });
    };
    Call(method, parameters, finish(true), finish(false));
}

void TWUserDataManager::SubscriptionSaleUpdateAutoRenewalFlag() {
    SendSubscriptionFlag("UnsetAutoRenewalFlag", "Subscription.unsetAutoRenewalFlag", {},
                         &TWUserDataManager::OnAutoRenewalFlagAnswered);
}

void TWUserDataManager::OnAutoRenewalFlagAnswered(bool) {
    if (TWPopupManager::GetInstance()->GetPopupQueueSize() == 0) UserDataRefreshServer("", nullptr);
}

void TWUserDataManager::SubscriptionSaleUnsetMessageFlag() {
    SendSubscriptionFlag("UnsetMessageFlag", "Subscription.unsetMessageFlag", {Quoted("true")},
                         &TWUserDataManager::OnMessageFlagAnswered);
}

void TWUserDataManager::OnMessageFlagAnswered(bool success) {
    if (success) UserDataRefreshServer("", nullptr);
}

void TWUserDataManager::SubscriptionSaleUpdateInteruptedFlag(bool shown) {
    if (record) record->isSubscriptionInteruptedShown = shown;
    SendSubscriptionFlag("SaleUpdateInteruptedFlag", "User.isSubscriptionInteruptedShown",
                         {shown ? "1" : "0", "Delayed webhook"}, &TWUserDataManager::OnInterruptedFlagAnswered);
}

void TWUserDataManager::OnInterruptedFlagAnswered(bool success) {
    if (success) UserDataRefreshServer("", nullptr);
    CheckAndGetCalendarData();
}

bool TWUserDataManager::CheckAndTriggerInteruptedPopup() {
    engine::Log("Check and show interupted popup");
    const bool interrupted = subscription.temporaryRecord && subscription.currentDay >= kFirstDayOfRenewal;
    if (!interrupted || !record || record->isSubscriptionInteruptedShown) return false;

    SubscriptionSaleUpdateInteruptedFlag(true);
    subscription.dismissCalendar = true;
    TWGame::GetInstance()->LoadPopup("SubscriptionSaleFailurePopup", false, false,
                                     tree::MakeDictionary({{"showInterupt", "1"}}));
    return true;
}

} // namespace tarnwick
