/*
 * Takes the player from the casino into the lounge, either to its page as a whole or to one
 * machine in it. Entry from the casino first checks the player's record to decide whether the page
 * may open at a given place, then marks the lounge as active for the rest of the app. The calls
 * for single machines look the machine up in the catalogue by category and leave the start to
 * `LoungeLauncher`.
 */
#include "casino/CasinoAccess.h"
#include "casino/LoungeLauncher.h"
#include "casino/MachineIds.h"
#include "casino/WLUtility.h"
#include "engine/audio/EngineAudio.h"
#include "games/lounge/ChooseGamePopup.h"
#include "games/lounge/GoldParlorManager.h"
#include "lobby/catalogue/KenoMachineVO.h"
#include "lobby/catalogue/ScratcherMachineVO.h"
#include "lobby/catalogue/SlotMachineVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "services/ads/TWPlacementManager.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"

using namespace tarnwick;

namespace whitelabel {
namespace {

template <class Machine>
void LaunchInLounge(const std::string& machineId, TWMachineCategory category, std::int64_t jackpotDefaultBet) {
    // The cast gives null both for an unknown id and for a machine of another type, so either one
    // ends here without a launch.
    auto* machine = dynamic_cast<Machine*>(TWMachineManager::GetInstance()->GetMachineData(machineId, category));
    if (machine) LoungeLauncher(jackpotDefaultBet).Launch(*machine);
}

/// A player sees the lounge's welcome, and the VIP lounge's, before being taken straight to what lies behind them.
bool MayLoadDirectly(const std::string& machineName, const std::string& machineId) {
    const WLUserData& record = PlayerRecord();
    // Until the welcome bonus is awarded, only a lounge's own id gets past this line. The page's
    // events `rewardJackpotWelcomeBonus` and `setVIPLoungeShown` set the two flags read here.
    if (!record.isJackpotWelcomeBonusAwarded && !IsLoungeId(machineId)) return false;
    return record.vipLoungeShown || machineName != "VIPLounge";
}

} // namespace

void WLUtility::LoadGoldParlorFromCasino(Text machineName, Text machineId, Text loungeName, bool isSpinGame,
                                         std::int64_t jackpotDefaultBet, Text triggeredFrom) {
    const bool direct = MayLoadDirectly(machineName, machineId);
    // Empty names open the lounge without a destination. The spin flag, the default bet and the
    // source are passed on in both cases.
    goldparlor::GoldParlorManager::sharedManager()->LoadGoldParlor(texturesToRetain, direct ? machineName : "",
                                                                   direct ? machineId : "", direct ? loungeName : "",
                                                                   isSpinGame, jackpotDefaultBet, triggeredFrom);
    GameDelegate().setIsGoldParlorActive(true);
    GameDelegate().setActiveLobbyNameForAnalytics("gold_parlor");
    EngineAudio::Shared().StopMusic();
    velisto::TWPlacementManager::GetInstance()->EnterFeature("GoldParlor");
}

void WLUtility::LoadGoldParlorPopup(Text machineId, bool machineUnlocked) {
    // The reference keeps the popup alive until the manager has been given it.
    const Ref<TWPopupScreen> popup =
        goldparlor::ChooseGamePopup::Create(machineId, "GoldParlorFontConfig.json", machineUnlocked);
    if (popup) TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
}

void WLUtility::LoadSlotMachineForGoldParlor(Text machineId, std::int64_t jackpotDefaultBet) {
    LaunchInLounge<SlotMachineVO>(machineId, TWMachineCategory::Slots, jackpotDefaultBet);
}

void WLUtility::LoadKenoMachineForGoldParlor(Text machineId, std::int64_t jackpotDefaultBet) {
    LaunchInLounge<KenoMachineVO>(machineId, TWMachineCategory::Keno, jackpotDefaultBet);
}

void WLUtility::LoadScratcherMachineForGoldParlor(Text machineId, std::int64_t jackpotDefaultBet) {
    LaunchInLounge<ScratcherMachineVO>(machineId, TWMachineCategory::Scratchers, jackpotDefaultBet);
}

// The scorebox needs no catalogue entry, so the id is ignored.
void WLUtility::LoadScoreboxMachineForGoldParlor(Text, std::int64_t jackpotDefaultBet) {
    LoungeLauncher(jackpotDefaultBet).LaunchScorebox();
}

} // namespace whitelabel
