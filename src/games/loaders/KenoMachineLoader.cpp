/*
 * Opens a keno machine and records what the player does in it. LoadMachine works out the bets for
 * the player's level and coins, picks the page address by the machine's package type, and hands
 * the finished record to the shared launch step. Page events go to the casino first and then
 * update the keno statistics of the player record. The rounds are counted under the active
 * machine, which LoadMachine sets before anything else.
 */
#include "games/loaders/KenoMachineLoader.h"

#include "casino/CasinoAccess.h"
#include "casino/ProviderURLs.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "games/loaders/LoaderSteps.h"
#include "games/loaders/MachineLoader.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/KenoMachineVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

#include <algorithm>

namespace whitelabel {

namespace {

using dorodavir::GamePackageType;
using tarnwick::TWMachineCategory;

// Stands in when an in-house machine names no loading folder of its own.
constexpr const char* kLoadingFolder = "WLLoadingScreen";

} // namespace

std::string KenoMachineLoader::LoadMachine(const std::string& machineId, bool deferShow, bool portraitRequested,
                                           const std::string& source) {
    auto* machine = dynamic_cast<tarnwick::KenoMachineVO*>(
        tarnwick::TWMachineManager::GetInstance()->GetMachineData(machineId, TWMachineCategory::Keno));
    // An id that yields no keno machine returns an empty string and leaves the active machine and
    // the casino's stored maximum bet as they were.
    if (!machine) return {};
    // The false leaves the lobby's music playing for now; it is stopped further down, once the
    // record has its address.
    OpenMachineRecord(machine, static_cast<int>(TWMachineCategory::Keno), false);
    WLUtility& utility = *WLUtility::GetInstance();
    // This ladder holds the bets for the player's current level, and its last rung is taken as the
    // maximum, so it must be in ascending order. The in-house page is given the full ladder as
    // well, with this maximum beside it.
    const WLUtility::BetLadder ladder = utility.GetKenoBetStructure(machine->betValues, Casino().GetCurrentLevel());
    std::int64_t defaultBet = utility.GetKenoDefaultBet(machine->betValues, Casino().GetPrimaryCurrency());
    // The sheet always has a row for the first level; without one there is no maximum to keep to. Bets stay 64-bit
    // all the way to the page: a rung past 2^31 would come out negative as a 32-bit number.
    const std::int64_t maxBet = ladder.empty() ? defaultBet : ladder.back();
    WLGameDelegate* casino = CasinoDelegate();
    if (casino) casino->setPreviousMaxBet(maxBet);
    // The default follows the player's coins and can pass what the level allows. With a ladder of
    // 100, 500 and 1000 and a default of 2000, both the maximum and the default end at 1000. With
    // an empty ladder the two are already equal.
    defaultBet = std::min(defaultBet, maxBet);

    dorodavir::SGMachineParams record = LaunchRecord(*machine);
    record.betList = tree::MakeArray(ladder);
    record.defaultBet = defaultBet;
    record.soundOn = EffectsOn();
    record.useWideScreenLayout = machine->useWideScreenLayout;
    record.isPortrait = machine->isPortraitGame;
    // Applies to outside providers' games; the in-house case below replaces it with 2.
    record.viewMode = 1;
    record.dualOrientation = machine->enableDualOrientation;

    ProviderURLs urls;
    urls.machineName = machine->name;
    switch (record.packageType) {
    case GamePackageType::Roc2: record.launchUrl = InitConfigText("Roc2Url"); break;
    // The configured text is a prefix here and the machine's name completes it, whereas the case
    // above uses its text unchanged.
    case GamePackageType::Roc3: record.launchUrl = InitConfigText("Roc3Url") + machine->name; break;
    case GamePackageType::Konami: record.launchUrl = urls.KonamiKeno(); break;
    case GamePackageType::InHouse:
    // Both in-house types share one page. They differ in the base address: InHouseBaseUrl gives
    // the configured one for InHouseRemote and an empty text for InHouse.
    case GamePackageType::InHouseRemote: {
        record.viewMode = 2;
        const std::string loadingFolder =
            machine->loadingScreenFolder.empty() ? kLoadingFolder : machine->loadingScreenFolder;
        record.launchUrl = dorodavir::SpinGameManager::GenerateTWKenoHTMLURL(
            machine->name, Casino().GetPrimaryCurrency(), PlayerKey(), 0,
            DeviceName(machine->useWideScreenLayout, DeviceTests::WithoutIPadPro), MusicOn(), EffectsOn(),
            loadingFolder, machine->loadingBg, machine->identifier,
            BetTexts(utility.GetKenoFullBetStructure(machine->betValues)), defaultBet, maxBet, false,
            InHouseBaseUrl(machine->jsGameType), machine->loadMachineDataWithUrl,
            casino ? casino->getCasinoName() : std::string(), machine->isPortraitGame, machine->enableDualOrientation);
        record.machineName = machine->name;
        break;
    }
    default: break;
    }
    tarnwick::TWGenericHud* hud = GenericHud();
    // Without a HUD the page gets a height of 0.
    const int hudHeight = hud ? static_cast<int>(hud->GetNativeHUDHeight()) : 0;
    velisto::VLSGameScreen::StopBackgroundMusic();
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackPlayerEnter(tarnwick::GenreType::Keno, machine->identifier,
                                                                        "", "", "", "");
    // A request for portrait counts only on a machine with dual orientation. It can switch
    // portrait on but never off, so a portrait machine stays portrait without a request.
    if (record.dualOrientation && portraitRequested) record.isPortrait = true;
    return OpenLiveMachine(*machine, record, machine->name, dorodavir::GameType::Keno, hudHeight, source, deferShow);
}

void KenoMachineLoader::ShowWebView() { LaunchMachineScreen(); }

void KenoMachineLoader::UnloadMachine() { UnloadMachineScreen(); }

// Passes the event on before its own bookkeeping, unlike the blackjack handler, which does so
// last. Anything the casino changes while processing is therefore already in place when the
// statistics are written.
void KenoMachineLoader::HandleMachineEvent(EngineDictionary* event) {
    Casino().ProcessTWHTMLEvents(event);
    const std::string eventName = tree::Text(event, "event");
    WLUserData& record = PlayerRecord();
    if (Contains(eventName, "analytics_primary_source")) {
        RaiseHighestWin(record.kenoStats, MachineLoader::getInstance()->getLeaderboardWinAmount());
    } else if (Contains(eventName, "machine_result")) {
        SetFirstPlayed(record.kenoStats);
        CountRound(record.kenoStats, "kenoroom_draws", ActiveMachineId());
    } else if (Contains(eventName, "button_click")) {
        // Other buttons need nothing more here; the casino has already been given the event above.
        if (tree::Int(event, "type") == static_cast<int>(tarnwick::SlotButtonType::MaxBet)) {
            Casino().TriggerMachineEventKenoMaxBetButtonAction(tree::Text(event, "origin"),
                                                               tree::Int64(event, "param"));
        }
    }
}

} // namespace whitelabel
