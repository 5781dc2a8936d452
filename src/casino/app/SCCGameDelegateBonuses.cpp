/*
 * Rewards players and keeps the books on it: first-day daily bonus, level-up and welcome coins,
 * sign-in rewards and the losing-streak figures. The casino layer's general behaviour comes first;
 * the app's delegate then overrides some of it, calling the base version where both must run.
 * Coins are added through the casino object, the record is saved, and the HUD, game pages and
 * analytics are told. For level-up coins the notification of a completed delta save brings control
 * back, so that the pages are told a second time. Marks that outlast a run of the app are kept in
 * the user defaults.
 */
#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "casino/app/AppAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "core/TWPlatformSDKManager.h"
#include "data/config/LosingStreakBonusVO.h"
#include "data/config/PlatformDataVO.h"
#include "data/player/SunnyUserData.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "features/levels/TWLevelManager.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

#include <utility>

using namespace tarnwick;
using whitelabel::Casino;
using whitelabel::GameData;
using whitelabel::PlayerService;

namespace whitelabel {
namespace {

// The two offers below differ in the event type alone; the parameter and flags are shared, so a
// change here reaches both.
void AskForAd(const char* eventType) {
    TWPlatformEventManager::GetInstance()->TriggerEvent(eventType, "HourlyBonus", true, false, false);
}

} // namespace

void WLGameDelegate::HBWatchAD() { AskForAd("ClickToWatchAd"); }

void WLGameDelegate::HBTakeSurvey() { AskForAd("ClickToWatchSurvey"); }

/// On a player's first day the daily bonus opens at the next tween update, not inside the caller.
bool WLGameDelegate::DailyBonusForDay0() {
    const TWUserDataManager& service = PlayerService();
    // True is returned only when the opening has been scheduled. A bonus already taken, a later
    // day and points still under way all give false.
    if (!service.isDailyBonusAvailable || service.daysSinceJoining != 0) return false;
    // Opened as soon as the lobby loaded, the wheel added the share of the tier that the player had before a
    // level-up whose points were still on their way to the server, or kept for a later start after failing, and so
    // paid less than the tier those points reach, whatever the server was told by then: the wheel opens once the
    // server has booked the points and told the tier, on this lobby or a later one, and the day stays due till then.
    TWVIPManager* vip = TWVIPManager::GetInstance();
    if (vip->HasPointsOnTheirWay()) {
        // A report that failed while the network was gone may go through now.
        vip->SendKeptReportsAgain();
        // The exchange sets the flag and hands back its former value, so only the first call adds
        // the observers. Further calls during the wait just send the kept reports again.
        if (std::exchange(dailyBonusWaitsForVipTier, true)) return false;
        // Success and failure lead to the same handler, which checks the points for itself, so a
        // failure with points still under way leaves the wait in place.
        velisto::Observe(TWVIPManager::GetVIPStatusSuccess(), this, &WLGameDelegate::OpenDailyBonusOnceTierIsKnown);
        velisto::Observe(TWVIPManager::GetVIPStatusFailed(), this, &WLGameDelegate::OpenDailyBonusOnceTierIsKnown);
        return false;
    }
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, 1, Callback(this, [this] { ShowDailyBonusScreen(); }));
    return true;
}

void WLGameDelegate::OpenDailyBonusOnceTierIsKnown() {
    // If an answer arrives with points still under way, flag and observers stay untouched and the
    // next answer tries again.
    if (!dailyBonusWaitsForVipTier || TWVIPManager::GetInstance()->HasPointsOnTheirWay()) return;
    // Flag and observers are dropped together, before the call below, so that DailyBonusForDay0
    // can start a new wait if it has to.
    dailyBonusWaitsForVipTier = false;
    velisto::StopObserving(TWVIPManager::GetVIPStatusSuccess(), this);
    velisto::StopObserving(TWVIPManager::GetVIPStatusFailed(), this);
    // On another screen the wheel does not open, and the bonus stays due until DailyBonusForDay0
    // is next called. Going through that method also checks the day and the availability again, as
    // either may have changed during the wait.
    if (getActiveScreenName() == "main_lobby") DailyBonusForDay0();
}

void WLGameDelegate::DailyBonusGameOver() {
    setShowSurfacing(true);
    setShowPopups(true);
}

// The HUD is first brought to the record's balance, level and progress, and the coin flight
// started; only then is the reward added. Without a HUD the reward is still paid, tracked and
// saved.
void WLGameDelegate::OnLevelUpBonusCollect(std::int64_t reward, long level, EnginePoint from,
                                           std::int64_t piggyBankPayout) {
    WLUserData& record = PlayerRecord();
    if (TWGenericHud* hud = GenericHud()) {
        hud->SetPrimaryCurrencyInHUD("PrimaryCurrency", record.GetPrimaryCurrency(), true);
        hud->UpdateHudLabel("Level", velisto::VLSUtils::FormatWithCommas(std::to_string(record.GetUserLevel())));
        hud->SetMetreProgression("XPMeter", TWLevelManager::GetInstance()->GetLevelBarProgress());
        hud->CollectCoinsFrom(from);
    }
    // The whole reward is credited here, the piggy bank's share included, while the tracking below
    // leaves that share out. With a reward of 5,000 and a payout of 2,000, the balance gains 5,000
    // and the "level_up" entry reports 3,000.
    Casino().AddPrimaryCurrency(reward);
    // The piggy bank's share is reported where it is paid out.
    TarnwickAnalyticsManager::GetInstance()->TrackEconomySource(
        SourceType::Free, "coins", "level_up", "", std::to_string(level), std::to_string(reward - piggyBankPayout),
        std::to_string(record.GetPrimaryCurrency()), std::to_string(record.GetXp()), "", TrackingTarget::All);
    TellPagesTheBalance();
    SaveLevelUpCoins();
}

void WLGameDelegate::SaveLevelUpCoins() {
    PlayerService().SaveOffsetUserData();
    // This observer serves one completion: SaveAfterLevelUP removes it as its first step.
    velisto::VLSNotificationCenter::sharedNotificationCenter()->addObserver(
        Callback(this, &WLGameDelegate::SaveAfterLevelUP), TWUserDataManager::kDeltaSaveCompleted);
}

// Sends the current balance to whichever pages are active; with neither a machine nor the lounge
// active it sends nothing.
void WLGameDelegate::TellPagesTheBalance() {
    const std::string& player = PlayerService().GetUserIdWithPrefix();
    if (const TWMachineVO* machine = getActiveMachine())
        dorodavir::SpinGameManager::GetInstance()->PostCoinUpdateToTWMachines(PlayerRecord().GetPrimaryCurrency(),
                                                                              machine->name, player);
    // Checked on its own, not as an alternative to the machine, so both are told when both are
    // active.
    if (getIsGoldParlorActive())
        goldparlor::GoldParlorManager::sharedManager()->PostCoinUpdateToTWMachines(Casino().GetPrimaryCurrency(),
                                                                                   player);
}

/// A bingo page refreshes the player's data once the level reward has reached the server.
void WLGameDelegate::SaveAfterLevelUP() {
    // Removed first, so that a later delta save made for another reason does not run this again.
    velisto::VLSNotificationCenter::sharedNotificationCenter()->removeObserver(this,
                                                                               TWUserDataManager::kDeltaSaveCompleted);
    // Told again now, where only the collect told it, before the save: an outside studio's page asks its own server
    // for the balance when it is told, and so kept showing the balance without the reward until its next round.
    TellPagesTheBalance();
    // The mark may stand anywhere in the screen name, not just at its start.
    if (getActiveScreenName().find("B_") == std::string::npos) return;
    dorodavir::SpinGameManager::GetInstance()->PostMessageToTWMachines("PURCHASE_SUCESS_DATA", "result updated",
                                                                       PlayerService().GetUserIdWithPrefix(), "BINGO");
}

} // namespace whitelabel

namespace sunnyCove {
namespace {

constexpr const char* kSocialSyncRewardKey = "SSO_ENABLE_FB_SYNC_REWARD";

// Synchronised at once, so that an app killed soon afterwards does not start again with the old
// flag.
void ClearSocialSyncReward() {
    velisto::UserDefaults().setBool(false, kSocialSyncRewardKey);
    velisto::UserDefaults().synchronize();
}

} // namespace

// Only shows and reports the collect: no coins are added here, and the HUD gets the casino's
// balance as it stands. The event is logged even without a HUD.
void SCCGameDelegate::OnHBCollectButtonClick(EnginePoint position) {
    if (TWCasinoHUD* hud = Casino().getHUD()) {
        hud->CollectCoinsFrom(position);
        hud->SetPrimaryCurrencyInHUD(Casino().GetPrimaryCurrency());
    }
    TWPlatformSDKManager::GetInstance()->LogCustomEvent("bihourly_bonus_collect");
}

void SCCGameDelegate::DailyBonusCollected(std::int64_t /*amount*/, float /*x*/, float /*y*/) {}

// Books the payout on the record and starts the save in the same call, so the amount does not wait
// for the screen to close.
void SCCGameDelegate::TrackDailyBonusPayoutAsPaid(std::int64_t amount) {
    SunnyUserData& record = *SunnyUserData::GetInstance();
    record.AddPaidCoins(amount);
    record.SaveOffsetDataToServer();
}

void SCCGameDelegate::DailyBonusGameOver() {
    WLGameDelegate::DailyBonusGameOver();
    // Zero is added because the payout is booked by TrackDailyBonusPayoutAsPaid; a real amount
    // here would pay it twice.
    Casino().AddPrimaryCurrency(0);
    // The music fades only if a lobby track was paused and the player has music switched on.
    if (!getPausedLobbyMusic().empty() && TWGame::GetInstance()->getStatusMusic()) AppUtils().FadeBGM(1.0f, 30, false);
    if (PlayerService().daysSinceJoining == 0 && getHasEnteredMachine()) {
        // Set before the notification goes out, so that an observer reading the flag finds it on.
        whitelabel::WLUtility::GetInstance()->setShowLoyaltyMallTooltip(true);
        velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification("SHOW_LOYALTY_TOOLTIP");
    }
}

bool SCCGameDelegate::IsWelcomeBonusAwarded() { return SunnyUserData::GetInstance()->isCommonWelcomeBonusAwarded; }

void SCCGameDelegate::WelcomeBonusCollected(long coins, long /*secondary*/, long /*tertiary*/, bool displayOnly,
                                            const std::string& /*source*/, long /*xp*/, bool /*fromPopup*/) {
    velisto::UserDefaults().setBool(false, "isFreshUser");
    velisto::UserDefaults().synchronize();
    SunnyUserData& record = *SunnyUserData::GetInstance();
    // For 1,000 coins, the display-only case records an offset of 1,000, adds zero to the balance
    // and leaves the awarded mark alone; the other case adds 1,000 and sets the mark. The header
    // calls this parameter alreadyCredited.
    if (displayOnly) {
        record.AddCoinOffsetForDisplay(coins);
        Casino().AddPrimaryCurrency(0);
    } else {
        Casino().AddPrimaryCurrency(coins);
        record.isCommonWelcomeBonusAwarded = true;
    }
    // Each completion mark is taken back only if the platform data enables its feature; without
    // platform data both stay as they are.
    if (const Ref<PlatformDataVO> platform = whitelabel::PlatformData()) {
        if (platform->enableTimedFUE) record.completedFUEBonus = false;
        if (platform->enableMachineFUE) record.completedMachineFUE = false;
    }
    // Comes after the coins and the marks have changed, so that one save covers them all.
    PlayerService().SaveModifiedUserData();
    Casino().TriggerMachineEventCoinSource(SourceType::Free, "welcome_bonus", coins, "onetime_bonus", "");
    // This call and the placement below read the balance after the credit, so they must stay
    // behind the branch above.
    TWPlatformSDKManager::GetInstance()->SetUserAttributesCoinAndXP(Casino().GetPrimaryCurrency(), Casino().GetXP(),
                                                                    Casino().GetCurrentLevel());
    TWPlatformEventManager::GetInstance()->TriggerBonusCollect("Welcome");
    velisto::TWPlacementManager::GetInstance()->CoinBalanceOnGameLoad(Casino().GetPrimaryCurrency());
}

void SCCGameDelegate::OnForceReloadRewardCollect(EnginePoint from) {
    if (TWCasinoHUD* hud = Casino().getHUD()) hud->CollectCoinsFrom(from);
}

// Takes the figures against which a losing streak is measured, at the room action that follows a
// coin purchase. With 50,000 purchased coins stored and a balance of 70,000, the utils receive
// 50,000, 70,000 and the current server time.
void SCCGameDelegate::RoomActionStarted() {
    velisto::VLSUserDefaults& defaults = velisto::UserDefaults();
    if (!defaults.getBool(SunnyCoveUtils::kLosingStreakEnabledKey, false)) return;
    const Ref<LosingStreakBonusVO> streak = GameData().GetFirstVO<LosingStreakBonusVO>("losingStreakBonus");
    SunnyCoveUtils& utils = AppUtils();
    // Copied before the checks below, so the utils hold the stored amount even when the method
    // stops there.
    utils.setPurchasedCoinAmount(defaults.getLongLong(SunnyCoveUtils::kLosingStreakCoinsKey, 0));
    if (!streak || !streak->isEnabled || utils.getPurchasedCoinAmount() < 1) return;
    utils.setCoinBalanceOnPurchase(Casino().GetPrimaryCurrency());
    utils.setCoinPackPurchaseTime(PlayerService().GetCurrentServerTime());
    utils.DisableLosingStreakBonus();
}

bool SCCGameDelegate::SocialSignInRewardDue() {
    const SunnyUserData* record = SunnyUserData::GetInstance();
    // Without a record nothing shows that a reward was paid, so the answer is yes. An unpaid
    // first-login reward is due whatever the stored flag says.
    if (!record || !record->GetSSORewardedStatus()) return true;
    return !record->GetFBRewardedStatus() && velisto::UserDefaults().getBool(kSocialSyncRewardKey, false);
}

bool SCCGameDelegate::ShowRewardPopup(bool overlay) {
    // SocialSignInRewardDue also says yes for a player who never signed in; this check keeps the
    // popup from them.
    if (PlayerService().getIsAnyLoginExist() == 0) return false;
    SunnyUserData& record = *SunnyUserData::GetInstance();
    const bool syncRewardWaits = velisto::UserDefaults().getBool(kSocialSyncRewardKey, false);
    if (SocialSignInRewardDue()) {
        // The flag is used up by this one offer. While the first-login reward is unpaid, the popup
        // stays due without it.
        ClearSocialSyncReward();
        TWGame::GetInstance()->LoadPopup("FacebookLoginRewardPopup", overlay, false, nullptr);
        return true;
    }
    // Once the social reward is paid, a leftover flag can no longer make it due and is dropped.
    if (record.GetFBRewardedStatus() && syncRewardWaits) ClearSocialSyncReward();
    return false;
}

void SCCGameDelegate::OnLevelUpBonusCollect(std::int64_t reward, long level, EnginePoint from,
                                            std::int64_t piggyBankPayout) {
    AppUtils().setLevelUpShown(false);
    // Set before the base call, which starts the save: set later, the coins could be saved without
    // the mark, and the next launch could offer the same reward again. The level manager's current
    // level is used, not the argument.
    SunnyUserData::GetInstance()->rewardedLevel = TWLevelManager::GetInstance()->GetCurrentLevel();
    WLGameDelegate::OnLevelUpBonusCollect(reward, level, from, piggyBankPayout);
    if (auto* hud = whitelabel::GenericHud()) hud->UpdatePendingXPProgress();
}

// Takes no action: level label and meter are updated at the collect, in OnLevelUpBonusCollect.
void SCCGameDelegate::XPBarUpdatedToNewLevel() {}

} // namespace sunnyCove
