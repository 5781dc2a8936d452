#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "core/TWPlatformSDKManager.h"
#include "core/popups/ActionSheetAutoShareScreen.h"
#include "data/config/ActionSheetConfigManager.h"
#include "data/config/VIPGameDataVO.h"
#include "engine/base/EngineString.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/levels/TWLevelManager.h"
#include "features/levels/TWLevelUp.h"
#include "features/vip/TWVIPManager.h"
#include "features/vip/VIPStatus.h"
#include "foundation/NumberBox.h"
#include "foundation/Settings.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "games/loaders/MPPDataManager.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/BlackjackMachineVO.h"
#include "lobby/catalogue/KenoMachineVO.h"
#include "lobby/catalogue/PokerMachineVO.h"
#include "lobby/catalogue/RouletteMachineVO.h"
#include "lobby/catalogue/SlotMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TWInhouseErrorTracker.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <cmath>
#include <cstdio>

using namespace tarnwick;
using dorodavir::SpinGameManager;

namespace whitelabel {
namespace {

constexpr int kInHouseWebGameType = 6;
/// The web game is told of the network and the sound only while it is open.
constexpr const char* kNetworkRetryMessage = "NetworkRetry";
/// A refresh of the record after this long in the background, in seconds.
constexpr std::int64_t kForegroundRefreshSeconds = 400;
constexpr std::int64_t kLevelUpRewardStep = 100;
constexpr long kStartingLevel = 1;

std::string Decimal(std::int64_t value) { return std::to_string(value); }

bool TournamentOnOpenMachine() { return TWGame::GetTournamentManager()->getIsTournamentActiveForMachineName(); }

/// The boosted reward, rounded up to whole hundreds; an unboosted one stays as it is.
std::int64_t BoostLevelUpReward(std::int64_t reward, float factor) {
    if (factor <= 0) return reward;
    const auto boosted = static_cast<std::int64_t>(static_cast<float>(reward) + factor * static_cast<float>(reward));
    const std::int64_t rounded = (boosted + kLevelUpRewardStep - 1) / kLevelUpRewardStep * kLevelUpRewardStep;
    return std::max(rounded, kLevelUpRewardStep);
}

/// The second, the fifth and every fifth level, and big jumps, get a popup; the rest a toaster.
bool LevelUpDeservesPopup(long previousLevel, long newLevel) {
    return newLevel == 2 || newLevel - previousLevel > 4 || newLevel % 5 == 0;
}

void ReportInvalidLevelUp(long newLevel, long previousLevel, std::int64_t reward, float factor) {
    char text[160];
    std::snprintf(text, sizeof text, "userLevel:%ld , prevLevel:%ld, reward:%lld, bonusFactor : %f", newLevel,
                  previousLevel, static_cast<long long>(reward), static_cast<double>(factor));
    TWInhouseErrorTracker::GetInstance()->TrackErrorMessageFromMainThread("Invalid Level Up", text,
                                                                          velisto::GetSettings().errorOwner);
}

void QueueShareScreen(const char* shareKey, const std::string& popupName) {
    TWPopupManager::GetInstance()->AddPopup(
        MakeRef<ActionSheetAutoShareScreen>(shareKey, GameDelegate().getActiveScreenName(), popupName, 0.8f).Get(),
        false);
}

} // namespace

void WLGameDelegate::HandleEvent(Text name) {
    using Handler = bool (WLGameDelegate::*)();
    static const std::pair<const char*, Handler> kEvents[] = {
        {"LEVEL_UP", &WLGameDelegate::OnLevelUpEvent},
        {"TWGameEvents::UserLoggedInToFB", &WLGameDelegate::OnLoggedInToSocialNetwork},
        {"GIFT_UPDATE", &WLGameDelegate::OnGiftUpdate},
        {"GAME_LAUNCH_POPUPS", &WLGameDelegate::OnLaunchPopups},
        {"TWGameEvents::NetworkEnabled", &WLGameDelegate::OnNetworkEnabled},
        {"TWGameEvents::NetworkRetry", &WLGameDelegate::OnNetworkRetry},
        {"TWGameEvents::NetworkDisabled", &WLGameDelegate::OnNetworkDisabled},
        {"APP_ENTER_BACKGROUND", &WLGameDelegate::OnEnterBackground},
        {"APP_ENTER_FOREGROUND", &WLGameDelegate::OnEnterForeground},
        {"BingoShare", &WLGameDelegate::OnBingoShare},
        {"Duelora", &WLGameDelegate::OnTournamentShare},
    };
    for (const auto& [event, handler] : kEvents) {
        if (name != event) continue;
        if (!(this->*handler)()) return;
        break;
    }
    HandleWLGameEvent(name);
}

bool WLGameDelegate::OnLevelUpEvent() {
    TWLevelManager* levels = TWLevelManager::GetInstance();
    const long newLevel = levels->GetUpdatedLevel();
    const long previousLevel = levels->GetPreviousLevel();
    const TWMachineVO* machine = getActiveMachine();
    if (!machine) {
        // The reward is read without consuming the level-up, which stays owed and is paid with the next one in a
        // machine. Consumed, it was lost for good: nothing paid it here, and the next level-up paid only its own
        // levels and marked the player rewarded up to them, so no later start offered it either.
        ReportInvalidLevelUp(newLevel, previousLevel, levels->GetLevelUpReward(false), 0);
        return false;
    }
    for (long level = previousLevel + 1; level <= newLevel; ++level)
        TWGame::GetDailyChallengeManager()->TriggerLevelUpAction(static_cast<int>(level));
    std::int64_t reward = levels->GetLevelUpReward(true);
    TWVIPManager* vip = TWVIPManager::GetInstance();
    const float factor =
        vip->getVIPGameDataVO()
            ? vip->GetBonusDataForLevelUp(newLevel, reward, static_cast<int>(newLevel - previousLevel)).factor
            : 0.0f;
    reward = BoostLevelUpReward(reward, factor);
    PresentLevelUp(previousLevel, newLevel, reward);
    // Sent at once, where the level-up itself saves nothing: the level, its XP and the coins of the bets that earned
    // it would wait for the round's win or the next timed save, and a process killed a second after the spin lost for
    // good a level that the player had been shown, and the XP of bets that an outside studio had booked.
    PlayerService().SaveOffsetUserData();
    if (TWGenericHud* hud = GenericHud())
        hud->UpdateHudLabel("Level", velisto::VLSUtils::FormatWithCommas(Decimal(levels->GetCurrentLevel())));
    if (previousLevel < newLevel) CheckAndAddMachineUnlockPopup(previousLevel, newLevel);
    if (getIsGoldParlorActive()) return false;
    if (machine->jsGameType == kInHouseWebGameType) AnnounceBetUnlocks(*machine);
    return true;
}

void WLGameDelegate::PresentLevelUp(long previousLevel, long newLevel, std::int64_t reward) {
    WLUtility* utility = WLUtility::GetInstance();
    const bool lounge = getIsGoldParlorActive();
    if (lounge) goldparlor::GoldParlorManager::sharedManager()->NotifyLevelUpdate(newLevel);
    const bool popup = LevelUpDeservesPopup(previousLevel, newLevel) && !TournamentOnOpenMachine() && !lounge;
    if (popup) {
        const Ref<TWPopupScreen> screen = CreatePopupObject("LevelUp", nullptr);
        // The reward is already taken from the level manager, so without a popup it is paid here and now.
        if (auto* levelUp = dynamic_cast<TWLevelUp*>(screen.Get())) {
            utility->setShowLevelUpToaster(false);
            levelUp->SetLevelUpParams(this, newLevel, getActiveScreenName());
            levelUp->SetReward("PrimaryReward", reward);
            TWPopupManager::GetInstance()->AddPopup(levelUp, false);
            return;
        }
    }
    Casino().AddPrimaryCurrency(reward);
    // Marked rewarded here too, where only a popup's collect marks a level: a start offers the reward of every level
    // above the one last rewarded, and would pay these a second time.
    MarkLevelRewardPaid(newLevel);
    WLUserData& record = PlayerRecord();
    TarnwickAnalyticsManager::GetInstance()->TrackEconomySource(
        SourceType::Free, "coins", "level_up", "", Decimal(newLevel), Decimal(reward),
        Decimal(record.GetPrimaryCurrency()), Decimal(record.GetXp()), Decimal(Casino().GetSecondaryCurrency()),
        TrackingTarget::All);
    utility->setLevelUpAnimationInProgress(true);
    if (TWGenericHud* hud = GenericHud()) hud->ShowLevelUpAnim();
    utility->setShowLevelUpToaster(true);
    SaveLevelUpCoins();
}

void WLGameDelegate::OfferUncollectedLevelReward(long rewardedLevel) {
    // A record that has never saved the level reads 0: nobody is owed the starting level's reward.
    rewardedLevel = std::max(rewardedLevel, kStartingLevel);
    TWLevelManager* levels = TWLevelManager::GetInstance();
    const long level = levels->GetUpdatedLevel();
    if (level <= rewardedLevel || levels->GetCurrentLevel() != level) return;
    // The tier's points for these levels were credited when they were reached: only its factor is read again.
    const VIPGameDataVO* tier = TWVIPManager::GetInstance()->GetTier(TWVIPManager::GetInstance()->GetCurrentVIPTier());
    const float factor = tier ? tier->additionalBonusForLevelUp : 0.0f;
    PresentLevelUp(rewardedLevel, level, BoostLevelUpReward(levels->GetRewardOfLevelsAbove(rewardedLevel), factor));
    // The level-up that went unpaid was reached in a machine, and its announcement of the machines it opened was
    // queued behind its popup and lost with it. The offer comes in the lobby, where no machine type is set, so it
    // announces them as a level-up in a slot machine does.
    AnnounceMachinesUnlocked(rewardedLevel, level);
}

/// Tells the player of the bigger bets that the new level opens in the machine.
void WLGameDelegate::AnnounceBetUnlocks(const TWMachineVO& machine) {
    WLUtility* utility = WLUtility::GetInstance();
    if (dynamic_cast<const PokerMachineVO*>(&machine)) MPPDataManager::GetInstance()->UpdateMaxBet();
    if (const auto* slot = dynamic_cast<const SlotMachineVO*>(&machine)) {
        const WLUtility::BetLadder bets =
            utility->GetSlotBetStructure(slot->betValueName, GetCurrentLevelFromGame(), slot->payLines);
        if (!bets.empty()) OfferBetUnlock(bets.back(), bets.back() * slot->payLines, !TournamentOnOpenMachine());
    }
    const auto tableGame = [&](const std::string& sheet, const char* game) {
        const std::int64_t maxBet = utility->GetMaxBetValueForBlackjack(sheet);
        const std::int64_t maxChip = utility->GetMaxChipValueForBlackjack(sheet);
        OfferBetUnlock(maxBet, maxBet, true);
        // The chip record is left as it is, so the page hears of the bigger chip at every later level-up too.
        if (maxChip > getPreviousChipBet())
            SpinGameManager::GetInstance()->PostMaxBetUpdateV2(maxBet, maxChip, PlayerKey(), game, machine.name, false);
    };
    if (const auto* roulette = dynamic_cast<const RouletteMachineVO*>(&machine))
        tableGame(roulette->betSheetName, "ROULETTE");
    if (const auto* blackjack = dynamic_cast<const BlackjackMachineVO*>(&machine))
        tableGame(blackjack->betSheetName, "BLACKJACK_V2");
    if (const auto* keno = dynamic_cast<const KenoMachineVO*>(&machine)) {
        const WLUtility::BetLadder bets = utility->GetKenoBetStructure(keno->betValues, GetCurrentLevelFromGame());
        if (!bets.empty()) OfferBetUnlock(bets.back(), bets.back(), true);
    }
}

void WLGameDelegate::OfferBetUnlock(std::int64_t maxBet, std::int64_t shownBet, bool showPopup) {
    if (maxBet <= getPreviousMaxBet()) return;
    getPopupParams()->Set("maxbetvalue", EngineString::Create(Decimal(shownBet)));
    if (showPopup) TWGame::GetInstance()->LoadPopup("BetUnlockPopup", false, false, getPopupParams());
    setPreviousMaxBet(maxBet);
}

bool WLGameDelegate::OnLoggedInToSocialNetwork() {
    TWGame::GetInstance()->setFbSyncMachineName(getActiveScreenName());
    return true;
}

bool WLGameDelegate::OnGiftUpdate() {
    velisto::TWWidgetsManager::GetInstance()->NotifyUIUpdate("BottomHUDWidget", "");
    return true;
}

bool WLGameDelegate::OnLaunchPopups() {
    if (deeplinkPendingAtLaunch) {
        PlayerService().TriggerDeeplinkAction();
        deeplinkPendingAtLaunch = false;
    }
    if (velisto::UserDefaults().getBool("FORCE_UPDATE_REWARD_AVAILABLE", false))
        TWGame::GetInstance()->LoadPopup("ForceUpdateRewardPopup", false, false, nullptr);
    TWGame::GetRewardingSystem()->TriggerRewardFor("MainLobby");
    ShowSweepstakesResult();
    return true;
}

void WLGameDelegate::ShowSweepstakesResult() {
    TWUserDataManager& service = PlayerService();
    if (!PlayerRecord().isSweepstakesSurfacingShown || !service.GetIsSweepStakesPopupShown() ||
        !service.GetIsSweepStakesEnabled())
        return;
    tarnwick::ReportGUI("sweepstakes", "sweepstakes_popup", "trigger");
    TWGame::GetInstance()->LoadPopup(service.GetIsSweepStakesWinner() ? "SweepStakesWinPopup" : "SweepStakesBLNTPopup",
                                     false, false, nullptr);
}

bool WLGameDelegate::OnNetworkEnabled() {
    SpinGameManager::GetInstance()->ForceReload(true);
    return true;
}

bool WLGameDelegate::OnNetworkRetry() {
    if (const TWMachineVO* machine = getActiveMachine())
        SpinGameManager::GetInstance()->PostMessageToTWMachines("TW_CONNECTION_RETRY", kNetworkRetryMessage,
                                                                PlayerKey(), machine->name);
    return true;
}

bool WLGameDelegate::OnNetworkDisabled() {
    if (const TWMachineVO* machine = getActiveMachine())
        SpinGameManager::GetInstance()->PostMessageToTWMachines("TW_CONNECTION_LOST", kNetworkRetryMessage, PlayerKey(),
                                                                machine->name);
    return true;
}

bool WLGameDelegate::OnEnterBackground() {
    PlayerService().SaveModifiedUserData();
    PlayerService().SaveOffsetUserData();
    WLUserData& record = PlayerRecord();
    TWPlatformSDKManager::GetInstance()->SetUserAttributesCoinAndXP(record.GetPrimaryCurrency(), record.GetXp(),
                                                                    TWLevelManager::GetInstance()->GetCurrentLevel());
    if (const TWMachineVO* machine = getActiveMachine())
        SpinGameManager::GetInstance()->PostMessageToTWMachines("APP_ENTER_BACKGROUND", "SOUND_OFF", PlayerKey(),
                                                                machine->name);
    velisto::TWGenericUtils::SetAutomaticSleepModeDisable(false);
    appPausedTime = PlayerService().GetCurrentServerTime();
    return true;
}

bool WLGameDelegate::OnEnterForeground() {
    TWGame* game = TWGame::GetInstance();
    if (PlayerService().GetCurrentServerTime() - appPausedTime >= kForegroundRefreshSeconds)
        PlayerService().UserDataRefreshServer("", nullptr);
    if (const TWMachineVO* machine = getActiveMachine()) {
        const Ref<EngineDictionary> sound = MakeRef<EngineDictionary>();
        sound->Set("Music", velisto::NumberBox<int>::numberWithValue(game->getStatusMusic() ? 1 : 0));
        sound->Set("Effect", velisto::NumberBox<int>::numberWithValue(game->getStatusEffects() ? 1 : 0));
        sound->Set("CallOut", velisto::NumberBox<int>::numberWithValue(game->getStatusVoiceCallout() ? 1 : 0));
        SpinGameManager* games = SpinGameManager::GetInstance();
        games->PostMessageToTWMachines("APP_ENTER_FOREGROUND", sound.Get(), PlayerKey(), machine->name);
        games->PostVolumeUpdateToTWMachinesWithCallout(game->getStatusMusic(), game->getStatusEffects(),
                                                       game->getStatusVoiceCallout(), PlayerKey(), machine->name);
        velisto::TWGenericUtils::SetAutomaticSleepModeDisable(true);
    }
    if (TWGenericHud* hud = GenericHud(); hud && game->getLobbyIdleAfterLoading()) hud->RefreshHUD(true);
    return true;
}

bool WLGameDelegate::OnBingoShare() {
    QueueShareScreen(ActionSheetConfigManager::kBingoRoundOver, "BingoWinPopup");
    return true;
}

bool WLGameDelegate::OnTournamentShare() {
    QueueShareScreen(ActionSheetConfigManager::kDuelora, "duelora_win");
    return true;
}

} // namespace whitelabel
