// The daily, hourly and welcome bonus. The server pays each; the client only asks and reads the new balance.

#include "casino/TWCasinoManager.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/PlatformDataVO.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/PlayerRequests.h"
#include "data/player/Saturating.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "features/vip/TWVIPManager.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

using namespace requests;
using velisto::TWSequenceController;

namespace {

constexpr const char* kHourlyBonusTag = "HourlyBonus";
constexpr const char* kHourlyBonusSavesTag = "HourlyBonusSaves";
constexpr const char* kWelcomeBonusTag = "WelcomeBonusCollect";

const char* BonusPlatformName() {
    switch (velisto::TWGenericUtils::GetApplicationPlatform()) {
    case velisto::kPlatformGooglePlay: return "android";
    case velisto::kPlatformAmazon: return "amazon";
    default: return "iOS";
    }
}

void ReportHourlyCoins(std::int64_t coins) {
    const auto config = TWGameDataManager::GetInstance()->GetFirstVO<PlatformDataVO>("platformDataConfig");
    const bool renamed = config && !config->hourlyBonusAnalytics.empty();
    TWCasinoManager::GetInstance()->TriggerMachineEventCoinSource(
        SourceType::Free, renamed ? config->hourlyBonusAnalytics : "bihourly_bonus", coins, "metagame", "");
}

} // namespace

void TWUserDataManager::GetDailyBonusStatus() {
    const bool isVip = TWVIPManager::GetInstance()->GetCurrentVIPTier() >= 1;
    CallSigned(
        "User.getDailyBonusStatusV2",
        {blobId, BonusPlatformName(), GameVersion(), "false", "0", isVip ? "1" : "0", "0", Digest({"0", "0", "0"})},
        {this, &TWUserDataManager::GetDailyBonusStatusCallSuccess},
        {this, &TWUserDataManager::GetDailyBonusStatusCallFailed});
}

void TWUserDataManager::GetDailyBonusStatusCallSuccess(EngineDictionary* reply) {
    isDailyBonusAvailable = false;
    if (!reply) {
        TWSequenceController::ProcessFailed(TWGameLoader::LoadingDailyChallenge);
        return;
    }
    LogReply("ServerNotificationSuccess : ", reply);
    if (const EngineDictionary* data = tree::Dictionary(reply, "data")) {
        dailyBonusRemainingTime = tree::Int64(data, "remainingTime");
        isDailyBonusAvailable = dailyBonusRemainingTime == 0;
        dailyBonusPickedCount = tree::Int(data, "dailyBonusPickedCount");
        dailyBonusMultiplier = tree::Int(data, "dailyBonusMultiplier");
        dailyBonusWedgeIndex = tree::Int(data, "dailyBonusWedgeIndex");
        dailyBonusBoughtSpins = tree::Int(data, "dailyBonusBoughtSpins");
    }
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingDailyChallenge);
}

void TWUserDataManager::GetDailyBonusStatusCallFailed(EngineObject* failure) {
    isDailyBonusAvailable = false;
    if (failure) LogReply("ServerNotificationFailed : ", failure);
    TWSequenceController::ProcessFailed(TWGameLoader::LoadingDailyChallenge);
}

void TWUserDataManager::SetHourlyBonus(bool collect, std::int64_t amount, int currency, Delegate* delegate) {
    AddUIRefreshDelegate(kHourlyBonusTag, delegate);
    // The server pays the bonus of the level and tier of the record that it holds. Sent while a level-up's save had
    // not got through, the collect was paid the last level's bonus where the face had shown the new level's (5,000
    // for 5,500): the record's saves are settled first, as a refresh settles them, and a collect whose saves cannot
    // get through fails as a call that cannot, with nothing paid.
    // A collect sent while a refresh's read was on its way could be booked after that read and answered before it: the
    // record took the bonus from the collect's reply, and then the older figures of the read's, which lost the bonus
    // for good (the server held it, later saves only added to the record). The collect waits for the read to end, and
    // follows one of its own.
    if (collect && (SavesUnsettled() || !refreshesFetching.empty())) {
        hourlyBonusAfterSaves.amount = amount;
        hourlyBonusAfterSaves.currency = currency;
        UserDataRefreshServer(kHourlyBonusSavesTag, &hourlyBonusAfterSaves);
        return;
    }
    SendHourlyBonus(collect, amount, currency);
}

bool TWUserDataManager::SavesUnsettled() {
    if (baselineInDoubt || offsetServerCallInProgress || baselineFetchInProgress) return true;
    return record && record->IsInitialised() && !record->GetOffsetTWUserDataDictionary()->IsEmpty();
}

void TWUserDataManager::HourlyBonusAfterSaves::UpdateUIAfterFetchingData(const std::string&, bool success,
                                                                         EngineDictionary*) {
    TWUserDataManager& manager = *TWUserDataManager::GetInstance();
    if (!success) return manager.HourlyBonusCollectFail();
    manager.SendHourlyBonus(true, amount, currency);
}

void TWUserDataManager::SendHourlyBonus(bool collect, std::int64_t amount, int currency) {
    const std::string amountText = std::to_string(amount);
    Call("User.getHourlyBonusStatus",
         {blobId, BonusPlatformName(), GameVersion(), collect ? "true" : "false", amountText, Digest({amountText}),
          std::to_string(currency)},
         {this, &TWUserDataManager::HourlyBonusCollectSuccess}, {this, &TWUserDataManager::HourlyBonusCollectFail});
}

void TWUserDataManager::HourlyBonusCollectSuccess(EngineDictionary* reply) {
    // A result that is no object says nothing of the bonus: it goes the way of a failed call, which a collect retries.
    if (!reply) return HourlyBonusCollectFail();
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    const std::int64_t collectedTime = tree::Int64(data, "collectedTime");
    const std::int64_t interval = tree::Int64(data, "interval");
    hourlyBonusEndTime = collectedTime != 0 && interval != 0 ? SaturatingAdd(collectedTime, interval) : 0;
    if (IsLoadingComplete()) FetchHourlyBonusBalance(reply);
    if (const std::int64_t coins = tree::Int64(data, "coinsAdded"); coins > 0) ReportHourlyCoins(coins);
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadingHourlyBonus);
}

/// The bonus has been paid whether or not the new balance can be read.
void TWUserDataManager::FetchHourlyBonusBalance(EngineDictionary* reply) {
    if (EngineDictionary* userData = tree::Dictionary(reply, "userData")) {
        GetUserDataFromServerSuccess(userData);
        AnnounceHourlyBonus(true);
    } else {
        velisto::Observe(RefreshUserDataSucess, this, &TWUserDataManager::HourlyBonusUserDataRefresh);
        UserDataRefreshServer(kHourlyBonusTag, nullptr);
    }
}

void TWUserDataManager::HourlyBonusUserDataRefresh() {
    velisto::StopObserving(RefreshUserDataSucess, this);
    AnnounceHourlyBonus(true);
}

void TWUserDataManager::HourlyBonusCollectFail() {
    TWSequenceController::ProcessFailed(TWGameLoader::LoadingHourlyBonus);
    AnnounceHourlyBonus(false);
}

void TWUserDataManager::AnnounceHourlyBonus(bool collected) {
    PostOutcome(HourlyBonusCollect, collected);
    TriggerUIRefreshDelegate(kHourlyBonusTag, collected, nullptr);
}

void TWUserDataManager::CollectWelcomeBonus(EngineDictionary* amounts, Delegate* delegate) {
    AddUIRefreshDelegate(kWelcomeBonusTag, delegate);
    Call("User.collectWelcomeBonusV1", {blobId, Json(amounts), Platform(), GameVersion()},
         {this, &TWUserDataManager::CollectWelcomeBonusSuccess},
         {this, [this] { TriggerUIRefreshDelegate(kWelcomeBonusTag, false, nullptr); }});
}

void TWUserDataManager::CollectWelcomeBonusSuccess(EngineDictionary* reply) {
    TriggerUIRefreshDelegate(kWelcomeBonusTag, IsAccepted(tree::Dictionary(reply, "data")), reply);
}

} // namespace tarnwick
