/*
 * Opens a roulette table as an in-house web page and records what the page reports back.
 * LoadMachine is a fixed sequence that asks Category, SideMenuWanted and BuildUrl for the parts
 * that differ, so the scratchers loader reuses it by overriding those three. Messages from the
 * page then arrive in HandleMachineEvent, which updates the roulette statistics or analytics and
 * hands each event on to the casino. The side menu switch is shared beyond this class: loading may
 * turn it off, and unloading supplies the step that turns it on again.
 */
#include "games/loaders/RouletteMachineLoader.h"

#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "data/config/PlatformDataVO.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "games/loaders/LoaderSteps.h"
#include "games/loaders/MachineLoader.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/RouletteMachineVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace whitelabel {

namespace {

/// The bet sheet of a roulette table or a scratch card.
std::string BetSheetOf(const tarnwick::TWMachineVO& machine) {
    return tree::Text(machine.getParameters(), "machine_betSheetName");
}

bool LoadMachineDataWithUrl(const tarnwick::TWMachineVO& machine) {
    return tree::Bool(machine.getParameters(), "machine_loadMachineDataWithUrl");
}

} // namespace

// Serves both the catalogue lookup and the opened record, so an override moves the two together.
int RouletteMachineLoader::Category() const { return static_cast<int>(tarnwick::TWMachineCategory::Roulette); }

bool RouletteMachineLoader::SideMenuWanted() const {
    const Ref<tarnwick::PlatformDataVO> platform = whitelabel::PlatformData();
    // Without platform data the menu is not wanted.
    return platform && platform->enableSlideMenuInRoulette;
}

// Returns an empty string, before any shared state is touched, when the catalogue has no such
// machine in this category. The unnamed parameter is the portrait request, which has no effect
// here: the machine's own setting decides.
std::string RouletteMachineLoader::LoadMachine(const std::string& machineId, bool deferShow, bool,
                                               const std::string& source) {
    tarnwick::TWMachineVO* machine = tarnwick::TWMachineManager::GetInstance()->GetMachineData(
        machineId, static_cast<tarnwick::TWMachineCategory>(Category()));
    if (!machine) return {};
    OpenMachineRecord(machine, Category());
    // Only ever turns the menu off. Turning it on again is left to UnloadMachine, so a load that
    // suppressed it needs the matching unload.
    if (!SideMenuWanted()) SetCreateSideMenuOnMachineLoad(false);
    const std::string sheet = BetSheetOf(*machine);

    dorodavir::SGMachineParams record = LaunchRecord(*machine);
    const TableBets bets = ReadTableBets(sheet);
    record.defaultBet = bets.defaultBet;
    // Despite its name, the blackjack lookup serves roulette tables and scratch cards here, by the
    // same sheet name that ReadTableBets uses.
    record.betList = tree::MakeArray(WLUtility::GetInstance()->GetBlackjackBetstructure(sheet));
    record.machineName = machine->name;
    record.soundOn = EffectsOn() && MusicOn();
    record.isPortrait = machine->isPortraitGame;
    // Comes after the default bet and the bet list are in the record, because BuildUrl reads both
    // from there.
    record.launchUrl = BuildUrl(*machine, record, bets);

    return OpenLiveMachine(*machine, record, machineId, dorodavir::GameType::Slots, 0, source, deferShow);
}

// The bets come from two places: the default and the list from the record, the maximum and the
// chips from the sheet's TableBets. A missing casino delegate gives an empty casino name.
std::string RouletteMachineLoader::BuildUrl(const tarnwick::TWMachineVO& machine,
                                            const dorodavir::SGMachineParams& record, const TableBets& bets) {
    const WLGameDelegate* casino = CasinoDelegate();
    return dorodavir::SpinGameManager::GenerateTWRouletteHTMLURL(
        machine.name, PlayerRecord().GetPrimaryCurrency(), PlayerKey(), 0, DeviceName(machine.useWideScreenLayout),
        MusicOn(), EffectsOn(), machine.identifier, BetTexts(record.betList), record.defaultBet, bets.maxBet, false,
        InHouseBaseUrl(machine.jsGameType), LoadMachineDataWithUrl(machine),
        casino ? casino->getCasinoName() : std::string(), bets.maxChip, bets.chips, machine.isPortraitGame,
        machine.enableDualOrientation);
}

void RouletteMachineLoader::ShowWebView() { LaunchMachineScreen(); }

void RouletteMachineLoader::UnloadMachine() {
    UnloadMachineScreen([] { SetCreateSideMenuOnMachineLoad(true); });
}

void RouletteMachineLoader::PostSessionId(const char* name) {
    // A message can arrive when no machine is open; there is then no name to address it to.
    if (!ActiveMachine()) return;
    dorodavir::SpinGameManager::PostMessageToTWMachines(
        name, tarnwick::TarnwickAnalyticsManager::GetInstance()->GetInhouseSessionId(), PlayerKey(),
        ActiveMachineName());
}

void RouletteMachineLoader::HandleMachineEvent(EngineDictionary* event) {
    const std::string eventName = tree::Text(event, "event");
    WLUserData& record = PlayerRecord();
    if (Contains(eventName, "analytics_primary_source")) {
        // The amount comes from the machine loader's leaderboard value, not from the event itself.
        RaiseHighestWin(record.rouletteStats, MachineLoader::getInstance()->getLeaderboardWinAmount());
    } else if (Contains(eventName, "machine_result")) {
        SetFirstPlayed(record.rouletteStats);
        const std::string machineId = ActiveMachineId();
        SetLastPlayed("roulette", machineId);
        CountRound(record.rouletteStats, "machine_rounds", machineId);
    } else if (Contains(eventName, "machine_event")) {
        // Other named events get no tracking here and simply go on to the casino below.
        if (Contains(tree::Text(event, "name"), "roulette_game_action")) {
            tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackRouletteGameAction(
                tree::Text(event, "param1"), tree::Text(event, "param2"), tree::Text(event, "param3"),
                tree::Text(event, "param4"), CoinsText(), XpText(), "", tarnwick::TrackingTarget::All,
                tree::Text(event, "param5"));
        }
    } else if (Contains(eventName, "machine_loaded")) {
        // Sent once the page reports that it has loaded, so that it is there to receive the
        // session.
        PostSessionId("TW_ROULETTE_SESSION_ID");
    }
    Casino().ProcessTWHTMLEvents(event);
}

} // namespace whitelabel
