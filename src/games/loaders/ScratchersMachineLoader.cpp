/*
 * Opens scratch cards through the roulette loader's sequence and adds moving to the next or
 * previous card from within the page. A request from the page passes from HandleMachineEvent to
 * ScheduleSwitch, whose tween later calls SwitchCard to open the neighbouring card through the
 * catalogue. Two members guard this: canSwitchCard admits one request per loaded page, and
 * switchTarget ties the waiting tween to the loader's lifetime. Whatever ends or resets the card
 * goes through CancelSwitch first, since the tween's callback holds a plain pointer to the loader.
 */
#include "games/loaders/ScratchersMachineLoader.h"

#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "data/config/PlatformDataVO.h"
#include "display/EngineUtils.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "foundation/TreeReaders.h"
#include "games/loaders/LoaderSteps.h"
#include "games/loaders/MachineLoader.h"
#include "games/web/SGMachineParams.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

#include <algorithm>

namespace whitelabel {

/// What the switch tween calls back: it dies with the loader, and the tween then calls nothing.
class ScratchersMachineLoader::SwitchTarget : public CallbackTarget {};

namespace {

using tarnwick::TWMachineCategory;

} // namespace

// Defaulted here, below the definition of SwitchTarget, because the smart pointer to it needs the
// complete type wherever it may have to destroy one.
ScratchersMachineLoader::ScratchersMachineLoader() = default;

ScratchersMachineLoader::~ScratchersMachineLoader() { CancelSwitch(); }

int ScratchersMachineLoader::Category() const { return static_cast<int>(TWMachineCategory::Scratchers); }

bool ScratchersMachineLoader::SideMenuWanted() const {
    const Ref<tarnwick::PlatformDataVO> platform = whitelabel::PlatformData();
    return platform && platform->enableSlideMenuInScratcher;
}

// Differs from the roulette address in passing the bet list as it stands in the record, without
// BetTexts, and in sending no chips.
std::string ScratchersMachineLoader::BuildUrl(const tarnwick::TWMachineVO& machine,
                                              const dorodavir::SGMachineParams& record, const TableBets& bets) {
    const WLGameDelegate* casino = CasinoDelegate();
    return dorodavir::SpinGameManager::GenerateTWScratcherHTMLURL(
        machine.name, PlayerRecord().GetPrimaryCurrency(), PlayerKey(), 0, DeviceName(machine.useWideScreenLayout),
        MusicOn(), EffectsOn(), machine.identifier, record.defaultBet, false, InHouseBaseUrl(machine.jsGameType),
        tree::Bool(machine.getParameters(), "machine_loadMachineDataWithUrl"),
        casino ? casino->getCasinoName() : std::string(), machine.isPortraitGame, machine.enableDualOrientation,
        record.betList.Get(), bets.maxBet);
}

void ScratchersMachineLoader::UnloadMachine() {
    // Before the base class takes the screen down, so that a waiting switch cannot open another
    // card during or after the unload.
    CancelSwitch();
    RouletteMachineLoader::UnloadMachine();
}

// Drops a waiting switch and leaves the open card as it is.
void ScratchersMachineLoader::ResetMachine() { CancelSwitch(); }

void ScratchersMachineLoader::Retire() {
    CancelSwitch();
    RouletteMachineLoader::Retire();
}

void ScratchersMachineLoader::HandleMachineEvent(EngineDictionary* event) {
    const std::string eventName = tree::Text(event, "event");
    WLUserData& record = PlayerRecord();
    if (Contains(eventName, "analytics_primary_source")) {
        RaiseHighestWin(record.scratcherStats, MachineLoader::getInstance()->getLeaderboardWinAmount());
    } else if (Contains(eventName, "machine_result")) {
        SetFirstPlayed(record.scratcherStats);
        const std::string machineId = ActiveMachineId();
        SetLastPlayed("scratchers", machineId);
        CountRound(record.scratcherStats, "machine_rounds", machineId);
    } else if (Contains(eventName, "machine_event")) {
        const std::string name = tree::Text(event, "name");
        if (Contains(name, "scratcher_game_action")) {
            tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackScratcherGameAction(
                tree::Text(event, "param1"), tree::Text(event, "param2"), tree::Text(event, "param3"),
                tree::Text(event, "param4"), CoinsText(), XpText(), "", tarnwick::TrackingTarget::All,
                tree::Text(event, "param5"));
        } else if (Contains(name, "TW_NEXT_SCRATCHER")) {
            // Nothing is switched yet at this point: the event still has to reach the casino at
            // the end of this method, and the switch itself unloads this loader.
            ScheduleSwitch(true);
        } else if (Contains(name, "TW_PREVIOUS_SCRATCHER")) {
            ScheduleSwitch(false);
        }
    } else if (Contains(eventName, "machine_loaded")) {
        // Opens the gate for one switch. Until the page has reported that it loaded, requests for
        // another card are ignored.
        canSwitchCard = true;
        PostSessionId("TW_SCRATCHERS_SESSION_ID");
    }
    Casino().ProcessTWHTMLEvents(event);
}

void ScratchersMachineLoader::ScheduleSwitch(bool forward) {
    if (!canSwitchCard) return;
    // Closed before the tween starts, so two quick taps on "next" move one card: the second finds
    // the gate shut.
    canSwitchCard = false;
    // The target must exist before the tween, which is registered under its address; CancelSwitch
    // later finds the tween by that same address.
    switchTarget = std::make_unique<SwitchTarget>();
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, kSwitchFrames,
                               Callback(switchTarget.get(), [this, forward] {
                                   if (forward) {
                                       LoadNextScratcherMachine();
                                   } else {
                                       LoadPreviousScratcherMachine();
                                   }
                               }));
}

void ScratchersMachineLoader::CancelSwitch() {
    if (!switchTarget) return;
    // The tween is removed while the target is still alive, as its address is the key. With no
    // target there is nothing waiting, so repeated calls do nothing.
    velisto::Tweener::RemoveTweensInAScreen(switchTarget.get());
    switchTarget.reset();
}

void ScratchersMachineLoader::LoadNextScratcherMachine() { SwitchCard(true); }

void ScratchersMachineLoader::LoadPreviousScratcherMachine() { SwitchCard(false); }

// Gives the identifier of the card beside machineId in the scratchers list, going round at both
// ends. An empty or unlisted id gives an empty string.
std::string ScratchersMachineLoader::NeighbourOf(const std::string& machineId, bool forward) {
    const auto& cards = WLUtility::GetInstance()->GetScratchersMachineList();
    const auto match = std::find_if(cards.begin(), cards.end(), [&](const Ref<tarnwick::TWMachineVO>& card) {
        return card->identifier == machineId;
    });
    // Also covers an empty list, where find_if returns the end, so count below is never 0 as a
    // divisor.
    if (machineId.empty() || match == cards.end()) return {};
    const auto index = static_cast<std::size_t>(match - cards.begin());
    const std::size_t count = cards.size();
    // With 5 cards, forward from index 4 gives 5 % 5 = 0, and back from index 0 gives (0 + 5 - 1)
    // % 5 = 4. Adding count first keeps the unsigned index from wrapping below zero. A list of one
    // card gives that same card.
    return cards[forward ? (index + 1) % count : (index + count - 1) % count]->identifier;
}

void ScratchersMachineLoader::SwitchCard(bool forward) {
    const std::string leaving = ActiveMachineId();
    const std::string target = NeighbourOf(leaving, forward);
    // Without the open card in the list there is no neighbour to go to.
    if (target.empty()) return;
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    // Under auto-rotation the new card opens in the layout the player sees now; otherwise it
    // follows the setting of the card being left.
    const bool portrait =
        engine.getAutoRotateMode() ? engine.getIsCurrentAutoRotateLayoutPortrait() : ActiveMachine()->isPortraitGame;
    // The catalogue's flow unloads this card, and this loader with it: take nothing from it after this call.
    const std::string coins = CoinsText();
    const std::string xp = XpText();
    tarnwick::TWMachineManager::GetInstance()->LoadMachineViaDummyScreen(target, TWMachineCategory::Scratchers, false,
                                                                         portrait, "");
    // Uses nothing but the argument and the local copies taken before the load: target is the card
    // now opening and leaving the one it replaces.
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackScratcherGameAction(
        forward ? "next_card" : "last_card", "", target, leaving, coins, xp, "", tarnwick::TrackingTarget::All, "");
}

} // namespace whitelabel
