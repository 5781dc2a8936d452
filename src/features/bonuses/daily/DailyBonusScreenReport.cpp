// The daily bonus screen's amounts, its report to the player service, the collect buttons and the way out.

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoHUD.h"
#include "casino/TWCasinoManager.h"
#include "core/FeatureDelegates.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "features/bonuses/daily/DailyBonusAdSpin.h"
#include "features/bonuses/daily/DailyBonusBaseWidget.h"
#include "features/bonuses/daily/DailyBonusRecords.h"
#include "features/bonuses/daily/DailyBonusScreen.h"
#include "features/bonuses/daily/DailyBonusSideWidgets.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/challenges/TWDailyChallengeRecords.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/http/TWHTTPResponse.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/ads/TWGeneralAdPopup.h"
#include "services/ads/TWGeneralAdWidget.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/ads/VLSAdsManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/TWInAppEvents.h"
#include "store/purchases/TWInAppManager.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <algorithm>

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kReportMethod = "User.getDailyBonusStatusV2";
constexpr const char* kRefreshTag = "DailyBonusScreen";
constexpr const char* kSpinnerTag = "DailyBonusCollect";
constexpr const char* kPurchaseSource = "DailyBonusScreen";
/// The game's popup that tells the player that no ad is to be had.
constexpr const char* kNoAdPopup = "TWNoAdToShowPopup";
/// The game's popup that tells the player that its services could not be reached.
constexpr const char* kConnectionLostPopup = "ConnectionLostPopup";
constexpr const char* kReportedDailyBonusAction = "daily_bonus";
/// Three resends after the first: four sends in all.
constexpr int kReportRetries = 3;
constexpr int kFountainParticles = 70;
constexpr std::int64_t kVipRounding = 100;
constexpr int kMegaChallengeCollected = 3;
constexpr const char* kPurchaseNotifications[] = {TWInAppEvents::PurchaseValidatingCompleted,
                                                  TWInAppEvents::PurchaseValidatingFailed,
                                                  TWInAppEvents::PurchaseCancelled};

using whitelabel::PlayerService;

std::string ReportPlatform() {
    switch (TWGenericUtils::GetApplicationPlatform()) {
    case kPlatformGooglePlay: return "android";
    case kPlatformAmazon: return "amazon";
    default: return "iOS";
    }
}

const char* CurrencyName(TWCurrencyType currency) {
    switch (currency) {
    case TWCurrencyType::Primary: return "primary";
    case TWCurrencyType::Secondary: return "secondary";
    case TWCurrencyType::Tertiary: return "tertiary";
    default: return "coins";
    }
}

const std::string& CollectAnimation(TWCurrencyType currency) {
    using Config = DailyBonusScreen::DailyBonusLayoutConfig;
    switch (currency) {
    case TWCurrencyType::Secondary: return Config::_energyAnimationSequence;
    case TWCurrencyType::Tertiary: return Config::_powerupAnimationSequence;
    default: return Config::_coinAnimationSequence;
    }
}

/// Up to the next hundred, and never below one hundred.
std::int64_t RoundedUpToHundreds(std::int64_t total) {
    return std::max((total + kVipRounding - 1) / kVipRounding * kVipRounding, kVipRounding);
}

/// A failure arrives as a dictionary, the server's whole response or a bare code: whatever it is, its text.
std::string FailureText(EngineObject* failure) {
    if (const auto* response = dynamic_cast<const TWHTTPResponse*>(failure)) return response->GetStatus();
    if (dynamic_cast<EngineDictionary*>(failure) || dynamic_cast<EngineArray*>(failure))
        return VLSJSONParser::GetJsonString(failure);
    return tree::Text(failure);
}

/// The player's record balances, which the economy events carry.
void ReportEconomy(SourceType source, TWCurrencyType currency, const std::string& label, const std::string& amount,
                   const std::string& value3) {
    const TWUserData* record = PlayerService().getTWUserObject();
    const auto text = [](std::int64_t value) { return std::to_string(value); };
    TarnwickAnalyticsManager::GetInstance()->TrackEconomySource(
        source, CurrencyName(currency), label, "metagame", value3, amount,
        record ? text(record->GetPrimaryCurrency()) : "", record ? text(record->GetXp()) : "",
        record ? text(record->GetSecondaryCurrency()) : "", TrackingTarget::InHouse);
}

} // namespace

// The amounts

void DailyBonusScreen::FetchWidgetValues() {
    configVO = TWGame::GetGameDataManager()->GetFirstVO<DailyBonusConfigVO>(DailyBonusConfigVO::kSheet);
    FetchFriendBonus();
    FetchRetentionBonus();
    ChooseSecondButton();
}

void DailyBonusScreen::FetchFriendBonus() {
    const TWGameDataManager& data = *TWGame::GetGameDataManager();
    if (!data.getSheetData(FriendRewardVO::kSheet)) return;
    const Ref<FriendRewardVO> reward = data.GetFirstVO<FriendRewardVO>(FriendRewardVO::kSheet);
    if (!reward) return;
    TWFacebookAdapter& social = *TWFacebookAdapter::GetInstance();
    friendCount = social.IsLoggedIn() ? std::min(std::max(social.GetFriendsCount(), 1), reward->friendsCap) : 1;
    perFriendReward = reward->perFriendRwrd;
    engine::Log("_friendsBonus : %lld", static_cast<long long>(GetFriendBonus()));
}

void DailyBonusScreen::FetchRetentionBonus() {
    if (day == 0) return;
    const auto rows = TWGame::GetGameDataManager()->GetVOVector<RetentionRewardVO>(RetentionRewardVO::kSheet);
    if (rows.empty()) return;
    day = std::min(day, static_cast<int>(rows.size()));
    if (day < 1) return;
    retentionBonus = rows[day - 1]->coins;
    engine::Log("_retentionBonus : %lld", static_cast<long long>(retentionBonus));
}

void DailyBonusScreen::ChooseSecondButton() {
    if (configVO) {
        if (TWCoinPackageVO* pack = TWInAppManager::GetInstance()->GetInAppVOWithOutPackName(configVO->purchasePackID))
            buttonLabel = pack->GetDisplayPrice();
    }
    const int minDaysToAd = configVO ? configVO->minDaysToAd : 0;
    const auto monetized = [] {
        return tree::Float(PlayerService().getTWUserObject() ? PlayerService().getTWUserObject()->getParameters()
                                                             : nullptr,
                           "monetization_factor") != 0;
    };
    watchAd = (daysFromJoining > minDaysToAd && !monetized()) || !TWGame::GetGameDataManager()->isPurchaseEnabled();
    if (watchAd) buttonLabel = DailyBonusBaseWidgetModel::WATCH_AD_LABEL;
}

int DailyBonusScreen::GetLevelMultiplier() {
    const auto rows =
        TWGame::GetGameDataManager()->GetVOVector<DailyBonusLevelMultiplierVO>(DailyBonusLevelMultiplierVO::kSheet);
    const long level = TWCasinoManager::GetInstance()->GetCurrentLevel();
    if (level < 1) return 1;
    if (rows.empty()) return 1;
    if (level > static_cast<long>(rows.size())) return rows.back()->multiplier;
    return rows[level - 1]->multiplier;
}

std::int64_t DailyBonusScreen::WithVipBonus(std::int64_t total) const {
    if (!vipAsPercent) return vipMultiplier != 0 ? total * vipMultiplier : total;
    // In single precision, as the server works it out too.
    const auto base = static_cast<float>(total);
    const auto raised = static_cast<std::int64_t>(base + base * (vipPercent / 100));
    return vipPercent > 0 ? RoundedUpToHundreds(raised) : raised;
}

std::int64_t DailyBonusScreen::VipAmountOf(std::int64_t payout) const {
    if (!vipAsPercent && vipPercent == -1) return payout * (vipMultiplier - 1);
    const auto share = static_cast<std::int64_t>(static_cast<float>(payout) * vipPercent / 100);
    return vipPercent > 0 ? RoundedUpToHundreds(share) : share;
}

// The report

void DailyBonusScreen::NotifyServer() {
    reportInFlight = true;
    answerAwaited = true;
    TWUserDataManager& player = PlayerService();
    const std::string wedge = std::to_string(wedgeIndex);
    const std::string vipFlag = vipAsPercent ? "1" : "0";
    const std::string friends = std::to_string(friendCount);
    const std::string digest =
        VLSUtils::digestString(wedge + "|" + vipFlag + "|" + friends + "|" + player.getFBSecretKey());
    JSONRPCClient::CallServerMethodWithHashing(
        {this, &DailyBonusScreen::ServerNotificationSuccess}, {this, &DailyBonusScreen::ServerNotificationFailed},
        player.getFBSecretKey(), player.GetCurrentServerTime(), kReportMethod,
        {player.GetUserIdWithPrefix(), ReportPlatform(), TWGenericUtils::GetGameVersion(), "true", wedge, vipFlag,
         friends, digest});
}

void DailyBonusScreen::ServerNotificationSuccess(EngineDictionary* reply) {
    // A result that is no object tells nothing of the payout, and would leave the collect waiting: send it again.
    if (!reply) return ServerNotificationFailed(nullptr);
    reportRetries = 0;
    answerAwaited = false;
    reportGivenUp = false;
    PlayerService().isDailyBonusAvailable = false;
    ReadBonusStatus(reply);
    // Until one is answered, every report is the day's, sent again as often as it takes; a later one is a spin's. No
    // spin starts while the day's report is unanswered, so its running total is the day's.
    const bool forDay = !std::exchange(dayReported, true);
    engine::Log("ServerNotificationSuccess : %s", VLSJSONParser::GetJsonString(reply).c_str());
    TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager();
    if (challenges) challenges->TriggerBonusAction(1, runningTotal);
    // A screen up for a bought spin alone is multiplied by the day that the spin was bought on, whose weekly prize was
    // collected then: counted here, the challenge of a later week would be marked collected, its prize never paid.
    if (PlayerService().dailyBonusMultiplier > 1 && !boughtSpinsOnly) {
        const auto balances = PlayerBalances::Current();
        TarnwickAnalyticsManager::GetInstance()->TrackAnalyticsEvent(
            "player_action", "daily_challenge", "mega_quest", "collect", "",
            "day" + (challenges ? challenges->GetDayOfQuest() : std::string()), balances.coins, balances.xp, "",
            TrackingTarget::InHouse);
    }
    RefreshPlayerRecord();
    setServerResponse(reply);
    TrackAnalyticsEventsOnCollection(reply, forDay);
    RunAfterReport();
}

/// The report is answered with the bonus's status: the wedge that the next spin stops on, and the spins bought and
/// not yet paid.
void DailyBonusScreen::ReadBonusStatus(const EngineDictionary* reply) {
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    if (!data) return;
    TWUserDataManager& player = PlayerService();
    if (tree::Has(data, "dailyBonusWedgeIndex"))
        player.setDailyBonusWedgeIndex(tree::Int(data, "dailyBonusWedgeIndex"));
    if (tree::Has(data, "dailyBonusBoughtSpins"))
        player.dailyBonusBoughtSpins = tree::Int(data, "dailyBonusBoughtSpins");
}

void DailyBonusScreen::ServerNotificationFailed(EngineObject* failure) {
    if (reportRetries < kReportRetries) {
        ++reportRetries;
        NotifyServer();
        return;
    }
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kSpinnerTag);
    // However the last failure came, the report is over: a collect must not wait for it.
    reportInFlight = false;
    answerAwaited = false;
    reportGivenUp = true;
    if (failure) {
        const std::string text = FailureText(failure);
        ReportErrorFromMainThread("DailyBonusServerNotificationFailed", text);
        engine::Log("ServerNotificationFailed : %s", text.c_str());
    }
    // A report whose answer was lost or came damaged has been paid all the same, and the record that an answered
    // report fetches is never asked for: the balance on show would stay short of the server's by the wedge until the
    // next start. The record is fetched as after an answer, and the HUD shows what it holds.
    PlayerService().ShowBalanceOfNextRecord();
    // A press that waited for the report goes on: SPIN AGAIN buys its spin all the same.
    if (afterReport != AfterReport::Nothing) return RunAfterReport();
    if (std::exchange(spinAfterReport, false)) return StartBoughtSpin();
    if (!collected) return;
    // Left at once, the screen took a COLLECT that no send got through for back to the lobby without a word, the day
    // neither paid nor said to wait: the player is told that the services could not be reached, and the next start
    // offers the day again.
    TellServicesUnreached();
    DelayedScreenExit();
}

void DailyBonusScreen::RefreshPlayerRecord() {
    Observe(TWUserDataManager::RefreshUserDataSucess, this, &DailyBonusScreen::UserDataRefreshCompleted);
    PlayerService().UserDataRefreshServer(kRefreshTag, nullptr);
}

void DailyBonusScreen::UserDataRefreshCompleted(EngineObject* success) {
    if (!tree::Bool(success)) {
        PlayerService().UserDataRefreshServer(kRefreshTag, nullptr);
        return;
    }
    StopObserving(TWUserDataManager::RefreshUserDataSucess, this);
    FinishMegaChallenge();
    if (collected) {
        InitExiting();
    } else {
        TWGame::GetTWGameDelegate()->HideLoadSpinner(kSpinnerTag);
    }
    reportInFlight = false;
    if (std::exchange(spinAfterReport, false)) StartBoughtSpin();
}

void DailyBonusScreen::FinishMegaChallenge() const {
    TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager();
    TWMegaChallengeData* mega = challenges ? challenges->getCurrentMegaChallengeData() : nullptr;
    if (PlayerService().dailyBonusMultiplier <= 1 || boughtSpinsOnly || !mega || mega->status == 0) return;
    TWUserData* record = PlayerService().getTWUserObject();
    if (EngineDictionary* stored = record ? tree::Dictionary(record->getParameters(), "megaChallenge") : nullptr)
        stored->Set("status", EngineString::Create(std::to_string(kMegaChallengeCollected)));
    mega->status = kMegaChallengeCollected;
    PlayerService().SaveOffsetUserData();
    PlayerService().SaveModifiedUserData();
}

void DailyBonusScreen::TrackAnalyticsEventsOnCollection(EngineDictionary* reply, bool forDay) const {
    // Told apart by the re-run flag, a day's report sent again by SPIN AGAIN would be counted as paid, with none of the
    // day's bonuses told, and a spin's sent again by COLLECT as a free day: the report's own subject decides. Where
    // nothing is sent again, the two agree.
    const SourceType source = forDay ? SourceType::Free : SourceType::Paid;
    std::string payout = std::to_string(wheelPayout);
    EngineDictionary* data = tree::Dictionary(reply, "data");
    if (payoutCurrency == TWCurrencyType::Tertiary && data && host)
        payout = host->GetTertiaryAnalyticsData(payout, data);
    const int multiplier = PlayerService().dailyBonusMultiplier;
    ReportEconomy(source, payoutCurrency, "daily_bonus", payout, multiplier < 2 ? "wheel_spin" : "spin_2x");
    if (!forDay && host) host->TrackDailyBonusPayoutAsPaid(runningTotal);
    if (forDay) {
        ReportEconomy(SourceType::Free, payoutCurrency, "retention_bonus", std::to_string(retentionBonus),
                      std::to_string(day));
        ReportEconomy(SourceType::Free, payoutCurrency, "friend_bonus", std::to_string(GetFriendBonus()),
                      std::to_string(TWFacebookAdapter::GetInstance()->GetFriendsCount()));
    }
    if (vipPanel)
        ReportEconomy(source, payoutCurrency, "vip_bonus", std::to_string(VipAmountOf(wheelPayout)),
                      std::to_string(TWVIPManager::GetInstance()->GetCurrentVIPTier()));
}

// Collecting

void DailyBonusScreen::RecordCollect(const char* log, const char* label, bool spinAgain) {
    engine::Log("%s", log);
    ReportGUI(kReportedDailyBonusAction, label);
    collected = true;
    reRun = spinAgain;
}

void DailyBonusScreen::CollectBtnPressed(float x, float y) {
    // A spin that the player bought before and has not been paid is spun now, as one bought here would be.
    if (dayReported && !reportInFlight && !reportGivenUp && HasSpinOwed()) {
        RecordCollect("Collect Btn Pressed!!!", "collect", true);
        if (base) base->DisableWidget();
        if (host) host->DailyBonusCollected(shownTotal, x, y);
        return ReconfigureDailyBonusOnReRun();
    }
    RecordCollect("Collect Btn Pressed!!!", "collect", false);
    if (host) host->DailyBonusCollected(shownTotal, x, y);
    // Every send of the last report has failed, so the server may have paid nothing, and the coin fountain would show
    // as collected a day or a spin that was never paid. In its place the press sends the report once more, behind the
    // spinner, and the screen leaves on its outcome as after any collect: paid, or with the day or the spin still
    // owed, which the next start offers again.
    if (reportGivenUp && !reportInFlight) {
        TWGame::GetTWGameDelegate()->ShowLoadSpinner(kSpinnerTag);
        reportRetries = 0;
        return NotifyServer();
    }
    StartCoinFountain({x, y});
    PlaySoundEffectSimple(DailyBonusSoundConfig::_coinAnimationSFX, false);
}

void DailyBonusScreen::CollectAndBuyBtnPressed(float x, float y) {
    RecordCollect("Collect and buy Btn Pressed!!!", "buy_again", true);
    if (base) base->DisableWidget();
    if (host) host->DailyBonusCollected(shownTotal, x, y);
    if (!WaitForReport(AfterReport::Buy)) BuyAnotherSpin();
}

void DailyBonusScreen::CollectAndShowAd(float x, float y) {
    RecordCollect("Collect and show ad Btn Pressed!!!", "watch_ad", true);
    if (base) base->DisableWidget();
    if (host) host->DailyBonusCollected(shownTotal, x, y);
    if (!WaitForReport(AfterReport::WatchAd)) RequestAd();
}

void DailyBonusScreen::StartCoinFountain(EnginePoint origin) {
    const std::string& animation = CollectAnimation(payoutCurrency);
    const std::string sheet = animation.substr(0, animation.rfind('/'));
    VLSTextureCache::LoadTexture(sheet);
    VLSSpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile(sheet);

    TWEmitterParticleParams params;
    params.animationName = animation;
    params.animationSpeed = 0.5f;
    params.animationSpeedVariance = 0.2f;
    params.startPoint = origin;
    params.arcHeight = 150;
    params.arcHeightVariance = 50;
    params.endOffsetVariance = {400, 0};
    const float resolution = EngineUtils::GetInstance()->getResolutionHandler();
    params.speed = 3 * (resolution > 0 ? resolution : 1);
    params.speedVariance = 1 * (resolution > 0 ? resolution : 1);
    params.startScale = 0.3f;
    params.endScale = 1.5f;
    params.endScaleVariance = 1;
    coinEmitter = std::make_unique<TWCustomAnimationEmitter>(params, false, TWCustomEmitterType::Fountain,
                                                             kFountainParticles, this);
    coinEmitter->StartEmitter();
}

void DailyBonusScreen::EmitterCompletedCallback() {
    TWGame::GetTWGameDelegate()->ShowLoadSpinner(kSpinnerTag);
    if (!reportInFlight) InitExiting();
}

/// The server tells a spin's report from a repeat of the one before by its wedge alone, and a purchase validated while
/// the report before may still arrive could have that repeat pay the spin: the press waits for the report's answer
/// behind the spinner. A report given up is sent again first, as COLLECT sends it, which pays the day shown at once
/// where the server had not booked it, and names the wedge that the server holds for the next spin where it had.
bool DailyBonusScreen::WaitForReport(AfterReport next) {
    if (!answerAwaited && !reportGivenUp) return false;
    afterReport = next;
    TWGame::GetTWGameDelegate()->ShowLoadSpinner(kSpinnerTag);
    if (!answerAwaited) {
        reportRetries = 0;
        NotifyServer();
    }
    return true;
}

void DailyBonusScreen::RunAfterReport() {
    const AfterReport next = std::exchange(afterReport, AfterReport::Nothing);
    if (next == AfterReport::Nothing) return;
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kSpinnerTag);
    next == AfterReport::Buy ? BuyAnotherSpin() : RequestAd();
}

/// A pack that the store does not know cannot be bought: that counts as a failed purchase.
void DailyBonusScreen::BuyAnotherSpin() {
    TWCoinPackageVO* pack =
        configVO ? TWInAppManager::GetInstance()->GetInAppVOWithOutPackName(configVO->purchasePackID) : nullptr;
    if (!pack) return PurchaseFailed();
    Observe(TWInAppEvents::PurchaseValidatingCompleted, this, &DailyBonusScreen::PurchaseSuccess);
    Observe(TWInAppEvents::PurchaseValidatingFailed, this, &DailyBonusScreen::PurchaseFailed);
    Observe(TWInAppEvents::PurchaseCancelled, this, &DailyBonusScreen::PurchaseCancelled);
    TWInAppManager::GetInstance()->BuyProduct(pack, kPurchaseSource);
}

void DailyBonusScreen::StopObservingPurchase() {
    for (const char* notification : kPurchaseNotifications) StopObserving(notification, this);
}

void DailyBonusScreen::PurchaseSuccess() {
    StopObservingPurchase();
    engine::Log("DailyBonus purchase success!");
    StartBoughtSpin();
}

void DailyBonusScreen::StartBoughtSpin() {
    // The end of the record's refresh would end the wait for the spin's own report: the spin follows it.
    if (reportInFlight) {
        spinAfterReport = true;
        return;
    }
    // The server may have booked the report that was given up, and named since another wedge for the next spin than
    // the one that the client knows: spun on that, the spin would stop on a figure that the server does not pay. It is
    // the player's all the same, and the next start, whose status names its wedge, spins it.
    if (reportGivenUp) return DelayedScreenExit();
    ReconfigureDailyBonusOnReRun();
}

void DailyBonusScreen::PurchaseFailed() {
    StopObservingPurchase();
    engine::Log("DailyBonus purchase failed!");
    DelayedScreenExit();
}

void DailyBonusScreen::PurchaseCancelled() {
    StopObservingPurchase();
    engine::Log("DailyBonus purchase cancelled!");
    DelayedScreenExit();
}

/// The events service plays a rewarded video where a rule asks for one; with none, there is no ad to watch. The
/// video's reward is the spin, which this screen claims: no coins are offered for it.
void DailyBonusScreen::RequestAd() {
    VLSAdsManager* ads = VLSAdsManager::GetInstance();
    ads->ClaimNextVideo();
    Observe(VLSRewardVideoAdsEvents::ClaimedVideoEnded(), this, &DailyBonusScreen::AdEnded);
    if (TWPlatformEventManager::GetInstance()->TriggerEvent("ClickToWatchAd", kScreenName, true, false, false)) return;
    StopObserving(VLSRewardVideoAdsEvents::ClaimedVideoEnded(), this);
    ads->ReleaseVideoClaim();
    AdRequestFailed();
}

void DailyBonusScreen::AdEnded(EngineObject* outcome) {
    StopObserving(VLSRewardVideoAdsEvents::ClaimedVideoEnded(), this);
    const auto* ended = dynamic_cast<const EngineDictionary*>(outcome);
    if (tree::Bool(ended, "watched")) return ClaimAdSpin();
    // The ads' own popup tells that no video could play: the screen leaves once it is closed.
    if (tree::Bool(ended, "unavailable")) {
        engine::Log("Ad request failed!!!");
        return Observe(VLSRewardVideoAdsEvents::HandleBiHourlyWatchAdButton(), this, &DailyBonusScreen::NoAdToldExit);
    }
    // Closed before its end, the video earned nothing.
    engine::Log("Ad request failed!!!");
    DelayedScreenExit();
}

/// The server owes the spin once it hears of the video, once a day, and names its wedge: the wheel spins only to a
/// spin that the server owes, or it would show a payout that nobody pays.
void DailyBonusScreen::ClaimAdSpin() {
    TWGame::GetTWGameDelegate()->ShowLoadSpinner(kSpinnerTag);
    daily_bonus_ad_spin::Claim({this, &DailyBonusScreen::AdSpinClaimed}, {this, &DailyBonusScreen::AdSpinNotClaimed});
}

void DailyBonusScreen::AdSpinClaimed(EngineDictionary* reply) {
    if (!daily_bonus_ad_spin::ReadAnswer(reply)) return AdSpinNotClaimed(nullptr);
    adSpinRetries = 0;
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kSpinnerTag);
    // The server owes one ad spin a day. Left at once, the screen took a video watched for nothing to the lobby
    // without a word: the player is told that the day's videos are over, and the screen leaves once that is closed.
    if (!HasSpinOwed()) return TellNoSpinOwed();
    AdRequestCompleted();
}

void DailyBonusScreen::TellNoSpinOwed() {
    engine::Log("Ad spin already used today");
    Observe(VLSRewardVideoAdsEvents::HandleBiHourlyWatchAdButton(), this, &DailyBonusScreen::NoAdToldExit);
    // The watch-ad popup that tells that the day's videos have all been watched.
    TWGame::GetInstance()->LoadPopup(
        velisto::TWGeneralAdPopup::CreateWithTexts(TWGeneralAdWidget::MaxAdLimitPopup, nullptr).Get(), false, false);
}

/// A claim whose answer was lost may have been booked: the spin that it owes opens the daily bonus at the next start.
void DailyBonusScreen::AdSpinNotClaimed(EngineObject*) {
    if (adSpinRetries < kReportRetries) {
        ++adSpinRetries;
        return ClaimAdSpin();
    }
    adSpinRetries = 0;
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kSpinnerTag);
    // Left at once, the screen took the player from a video watched to the lobby without a word, its spin neither
    // spun nor said to be owed.
    TellServicesUnreached();
    DelayedScreenExit();
}

/// The connection-lost popup tells that the services could not be reached; it stays over the lobby until the player
/// closes it.
void DailyBonusScreen::TellServicesUnreached() {
    if (const Ref<TWPopupScreen> popup =
            TWGame::GetTWGameDelegate()->CreatePopupObject(kConnectionLostPopup, nullptr)) {
        popup->keepOnStack = true;
        TWPopupManager::GetInstance()->AddPopup(popup.Get(), true);
    }
}

void DailyBonusScreen::AdRequestCompleted() {
    engine::Log("Ad request completed!!!");
    StartBoughtSpin();
}

void DailyBonusScreen::AdRequestFailed() {
    engine::Log("Ad request failed!!!");
    // Left at once, the screen would take the press for an ad and a spin that never come, without a word: the player
    // is told that there is no ad to watch, and the screen leaves once that popup is closed.
    Observe(VLSRewardVideoAdsEvents::HandleBiHourlyWatchAdButton(), this, &DailyBonusScreen::NoAdToldExit);
    TWGame::GetInstance()->LoadPopup(kNoAdPopup, true);
}

void DailyBonusScreen::NoAdToldExit() {
    StopObserving(VLSRewardVideoAdsEvents::HandleBiHourlyWatchAdButton(), this);
    DelayedScreenExit();
}

// Leaving

void DailyBonusScreen::InitExiting() {
    collected = false;
    if (!reRun) DelayedScreenExit();
    if (!host || !host->CheckDQSurfacingCanBeShown())
        TWPlatformEventManager::GetInstance()->TriggerBonusCollect("Daily");
}

void DailyBonusScreen::DelayedScreenExit() {
    Tweener::AddTween(kTweenEaseNone, 0, 1, 0, {this, &DailyBonusScreen::DailyBonusClose});
}

void DailyBonusScreen::DailyBonusClose() {
    if (exitRequested) return;
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kSpinnerTag);
    if (!stayOnClose) TWGame::GetInstance()->LoadScreen("main_lobby", !TWGame::GetInstance()->getLoadLobbyDirectly());
    ExitScreen();
}

void DailyBonusScreen::UnloadContent() {
    if (TWCasinoHUD* hud = TWCasinoManager::GetInstance()->getHUD()) {
        hud->setIsHudVisible(true);
        if (TWButton* back = hud->GetLayoutObjectByName<TWButton>(TWGameDelegate::kBackButton)) back->DisableButton();
    }
    sequencer = nullptr;
    serverResponse = nullptr;
    if (host) host->DailyBonusGameOver();
    configVO = nullptr;
    if (!backgroundImage.empty()) VLSTextureCache::UnloadTexture(backgroundImage);
    StopObservingPurchase();
    StopObserving(VLSRewardVideoAdsEvents::HandleBiHourlyWatchAdButton(), this);
    StopObserving(VLSRewardVideoAdsEvents::ClaimedVideoEnded(), this);
    // Only this screen claims a video: one that it asked for and no longer waits for pays as any other.
    VLSAdsManager::GetInstance()->ReleaseVideoClaim();
    // A report or refresh still on its way must find nobody listening.
    StopObserving(TWUserDataManager::RefreshUserDataSucess, this);
    TWWidgetsManager::GetInstance()->RemoveController(wheelController);
    Tweener::RemoveTweensInAScreen(this);
    TWGame::GetSideMenuManager()->ReleaseHidden();
    TWGame::GetSideMenuManager()->ShowSideMenu();
    TWGame::GetSideMenuManager()->setEnableManualMode(false);
    TWInteractiveScreen::UnloadContent();
}

} // namespace tarnwick
