/*
 * Books coins and XP for the games and passes their rounds, coin shortages and wins on to the
 * services around them. Coin changes go to the player record and XP goes through the level
 * manager, while bet state such as the last bet and the bet status sits in the shared WLUtility. A
 * finished round enters through NotifyResultToCasino, which settles a pending bingo cost first and
 * then lets levels, platform events and the lounge surfacing react. Sound works as a pause and
 * resume pair joined by musicWasOn, so a resume with no pause before it does nothing.
 */
#include "casino/WLCasinoInterface.h"

#include "casino/CasinoAccess.h"
#include "casino/CasinoTypes.h"
#include "casino/TWCasinoHUD.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "core/TWPlatformSDKManager.h"
#include "engine/audio/EngineAudio.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/levels/BetBucketVO.h"
#include "features/levels/TWLevelManager.h"
#include "features/loyalty/LoyaltyMallManager.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlacementObject.h"
#include "services/ads/TWPlatformEventManager.h"
#include "ui/popups/TWPopupManager.h"

using namespace tarnwick;
using dorodavir::SpinGameManager;
using velisto::TWPlacementManager;
using velisto::TWPlacementObject;
using velisto::VLSString;

namespace whitelabel {
namespace {

const TWMachineVO* ActiveMachine() { return GameDelegate().getActiveMachine(); }

bool MusicSetting() { return velisto::UserDefaults().getBool(TWGame::kMusicKey, true); }
bool EffectsSetting() { return velisto::UserDefaults().getBool(TWGame::kEffectsKey, true); }

// The local Ref keeps the trigger alive for the length of the call. Callers pass 0 for a field
// that their trigger has no use for.
void SendTrigger(const std::string& name, std::int64_t amount, std::int64_t win, float factor) {
    const Ref<TWPlacementObject> trigger = MakeRef<TWPlacementObject>(name);
    trigger->amount = amount;
    trigger->winAmount = win;
    trigger->winFactor = factor;
    TWPlacementManager::GetInstance()->NotifyEventTriggerToPlacementManager(trigger.Get());
}

/// Arms the lounge's surfacing after the first round that qualifies; it shows on the next lobby visit.
void ArmLoungeSurfacing() {
    WLUserData& record = PlayerRecord();
    // Either flag ends it, whether the surfacing was shown before or is armed and still waiting,
    // so later rounds change nothing.
    if (record.isGpSurfacingShown || record.triggerGpSurfacing) return;
    if (!WLUtility::GetInstance()->CheckGpSurfacingCanBeShown()) return;
    WLUtility::ArmSurfacing(record.triggerGpSurfacing, WLUtility::kLoungeSurfacingArmedKey);
}

} // namespace

void WLCasinoInterface::AddPrimaryCurrency(std::int64_t coins) { PlayerRecord().AddCoins(coins); }

// Adds an offset for display where AddPrimaryCurrency books with AddCoins. Without a HUD the
// offset is still recorded, and only the drawing is skipped.
void WLCasinoInterface::AddPrimaryCurrencyForDisplay(std::int64_t coins) {
    WLUserData& record = PlayerRecord();
    record.AddCoinOffsetForDisplay(coins);
    if (TWCasinoHUD* hud = Casino().getHUD()) hud->SetPrimaryCurrencyInHUD(record.GetPrimaryCurrency());
}

void WLCasinoInterface::AddXP(std::int64_t xp) { TWLevelManager::GetInstance()->UpdateXP(xp); }

void WLCasinoInterface::AddXPForCoinAmount(std::int64_t coins) {
    TWLevelManager* levels = TWLevelManager::GetInstance();
    // The bet has to be set first, because the XP update takes no argument and works from the
    // amount held by the level manager.
    levels->SetBetAmount(coins);
    levels->UpdateXPFromBetAmount();
    WLUtility* utility = WLUtility::GetInstance();
    // The status can only rise here: a bucket with an equal or lower betStatus leaves the current
    // one standing, and so does a missing bucket.
    if (const BetBucketVO* bucket = levels->GetCurrentBetBucketVO();
        bucket && bucket->betStatus > utility->getCurrentBetStatus())
        utility->setCurrentBetStatus(bucket->betStatus);
    if (!utility->getIsBlackJackMachine()) utility->PlayPiggyBankNativeHUD(utility->getCurrentBetStatus());
}

std::int64_t WLCasinoInterface::GetPrimaryCurrency() { return PlayerRecord().GetPrimaryCurrency(); }

std::int64_t WLCasinoInterface::GetXP() { return PlayerRecord().GetXp(); }

void WLCasinoInterface::SetCurrentLevel(long level) { PlayerRecord().level = level; }

long WLCasinoInterface::GetCurrentLevel() { return TWLevelManager::GetInstance()->GetCurrentLevel(); }

void WLCasinoInterface::NotifyResultToCasino(TWCasinoResult* /*result*/) {
    WLUtility* utility = WLUtility::GetInstance();
    // A card cost of 1 or more is still to be settled. It is set as the bet and saved, then put
    // back to 0 so that the next result does not settle it again.
    if (utility->getBingoCardCost() >= 1) {
        TWLevelManager::GetInstance()->SetBetAmount(utility->getBingoCardCost());
        PlayerService().SaveOffsetUserData();
        utility->setBingoCardCost(0);
    }
    // This only clears the attribute, which NotifyOutOfCoinsToCasino sets. A balance equal to the
    // last bet is enough: 500 coins after a bet of 500 clear it, 499 do not.
    if (Casino().GetPrimaryCurrency() >= utility->getLastBet())
        TWPlatformSDKManager::GetInstance()->SetUserAttributeLowOnCoins(false);
    TWLevelManager::GetInstance()->TriggerLevelUpEvent();
    // A waiting popup stops the automatic spins. The request names the machine, so it is sent only
    // while one is active.
    if (TWPopupManager::GetInstance()->GetPopupQueueSize() >= 1)
        if (const TWMachineVO* machine = ActiveMachine())
            SpinGameManager::GetInstance()->StopSlotsAutoSpin(PlayerKey(), machine->name);
    if (!TWGame::GetTournamentManager()->getIsTournamentActiveForMachineName())
        UpdateRoundCompleteToTWPlatformEventManager();
    ArmLoungeSurfacing();
}

// Sends the one event that fits the current machine type. A type without a case, such as None,
// sends nothing.
void WLCasinoInterface::UpdateRoundCompleteToTWPlatformEventManager() {
    TWPlatformEventManager* events = TWPlatformEventManager::GetInstance();
    switch (TWGame::GetInstance()->getCurrentMachineType()) {
    case TWMachineCategory::Slots: events->TriggerSpinComplete(); break;
    case TWMachineCategory::Keno: events->TriggerKenoDraw(); break;
    case TWMachineCategory::Blackjack: events->TriggerBlackjackDeal(); break;
    case TWMachineCategory::Poker: events->TriggerPokerDeal(); break;
    default: break;
    }
}

void WLCasinoInterface::NotifyMetaGameResultToCasino(TWCasinoMetaGameResult* result) {
    if (!result) return;
    // Guards the division below. A bet of 1,000 with a win of 5,500 gives a factor of 5.
    if (result->betAmount != 0) {
        // Whole multiples only: a win of 999 on a bet of 1,000 is no big win at all.
        const std::int64_t multiple = result->winAmount / result->betAmount;
        SendTrigger("BigWin", 0, 0, static_cast<float>(multiple));
        TWPlacementManager* placements = TWPlacementManager::GetInstance();
        if (placements->getFacCondition()) placements->NotifyConditionTriggerToPlacementManager("BigWin");
    }
    // Goes out for a bet of 0 as well, and after the BigWin trigger when there is one.
    SendTrigger("GameResult", result->betAmount, result->winAmount, 0);
}

void WLCasinoInterface::NotifyOutOfCoinsToCasino(std::int64_t coinsWanted, int /*reason*/, bool useBalance) {
    // One coin more than the balance is the smallest amount that the player cannot pay: a balance
    // of 250 gives 251, whatever the caller passed.
    if (useBalance) coinsWanted = Casino().GetPrimaryCurrency() + 1;
    SendTrigger("OOCMoment", coinsWanted, 0, 0);
    TWPlatformSDKManager::GetInstance()->SetUserAttributeLowOnCoins(true);
}

void WLCasinoInterface::PauseBackgroundMusic() {
    EngineAudio& audio = EngineAudio::Shared();
    // Read before anything is paused, so that it holds the state which the pause interrupts.
    // ResumeBackgroundMusic depends on it.
    musicWasOn = audio.IsMusicPlaying() || MusicSetting();
    if (!musicWasOn) return;
    TWGame::GetInstance()->StopLobbySound();
    audio.PauseMusic();
    audio.PauseAllEffects();
    if (const TWMachineVO* machine = ActiveMachine()) {
        SpinGameManager::GetInstance()->SetVolume(false);
        // The first flag is for music and the second for effects, in the same order as in
        // ResumeBackgroundMusic.
        SpinGameManager::GetInstance()->PostVolumeUpdateToTWMachines(false, false, PlayerKey(), machine->name);
    }
}

void WLCasinoInterface::ResumeBackgroundMusic() {
    // The flag is left as it is by a resume, so a second resume applies the settings again until
    // the next pause rewrites it.
    if (!musicWasOn) return;
    EngineAudio& audio = EngineAudio::Shared();
    const TWMachineVO* machine = ActiveMachine();
    // The engine's music returns only when no machine is active. An active machine gets the music
    // setting through the volume update below instead.
    if (MusicSetting() && !machine) audio.ResumeMusic();
    if (EffectsSetting()) audio.ResumeAllEffects();
    if (machine) {
        SpinGameManager::GetInstance()->SetVolume(EffectsSetting());
        SpinGameManager::GetInstance()->PostVolumeUpdateToTWMachines(MusicSetting(), EffectsSetting(), PlayerKey(),
                                                                     machine->name);
    }
}

void WLCasinoInterface::TriggerHUDBtnActions(Text buttonName) { GameDelegate().HandleHudButtons(buttonName); }

// Switches all three managers together, so the caller need not know which of them has a game open.
// TriggerMachineEvent hides them while the sale popup is open.
void WLCasinoInterface::SetVisibleHTMLViews(bool visible) {
    if (visible) {
        SpinGameManager::GetInstance()->ShowGame(true);
        goldparlor::GoldParlorManager::sharedManager()->ShowGame(true);
        LoyaltyMallManager::GetInstance()->ShowGame(true);
    } else {
        SpinGameManager::GetInstance()->HideGame(true);
        goldparlor::GoldParlorManager::sharedManager()->HideGame(true);
        LoyaltyMallManager::GetInstance()->HideGame(true);
    }
}

void WLCasinoInterface::LoadMachineForGoldParlor(Text machineId, std::int64_t bet) {
    WLUtility* utility = WLUtility::GetInstance();
    // The marker may stand anywhere in the id and the first match wins. K_12 loads as keno, an id
    // with both X_ and K_ loads as a scorebox, and an id with none of the three is taken for a
    // slot machine.
    if (VLSString::containsString(machineId, "X_"))
        utility->LoadScoreboxMachineForGoldParlor(machineId, bet);
    else if (VLSString::containsString(machineId, "K_"))
        utility->LoadKenoMachineForGoldParlor(machineId, bet);
    else if (VLSString::containsString(machineId, "L_"))
        utility->LoadScratcherMachineForGoldParlor(machineId, bet);
    else
        utility->LoadSlotMachineForGoldParlor(machineId, bet);
}

void WLCasinoInterface::TriggerGameExitFromDoDMachine() {
    // With no active machine there is no game to leave. Otherwise the delegate sets its exit flags
    // and then acts as if the HUD's back button had been pressed.
    if (ActiveMachine()) TWGame::GetCustomeGameDelegate<WLGameDelegate>()->ExitGameFromDoDMachine();
}

} // namespace whitelabel
