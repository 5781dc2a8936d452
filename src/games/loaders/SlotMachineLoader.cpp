/*
 * Opens a slot machine as a web page and turns the page's events into player statistics and
 * analytics. LoadMachine looks the machine up and fills one launch record with bets, flags and
 * orientation. BuildInHouseUrl or BuildProviderUrl then writes the address into that same record,
 * reading values set before it, so the builders must run after the bets are in place. The finished
 * record becomes the machine screen, which ShowWebView launches at once or, when the caller defers
 * it, later. UnloadMachine takes the screen down, gives the subclass hook its turn and restores
 * the side menu flag.
 */
#include "games/loaders/SlotMachineLoader.h"

#include "casino/AristocratURLVO.h"
#include "casino/CasinoAccess.h"
#include "casino/ProviderURLs.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "data/config/PlatformDataVO.h"
#include "display/EngineUtils.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/MD5.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "games/loaders/LoaderSteps.h"
#include "games/loaders/MachineLoader.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/SlotMachineVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"

#include <algorithm>

namespace whitelabel {

namespace {

using dorodavir::GamePackageType;
using dorodavir::SpinGameManager;
using tarnwick::TWMachineCategory;

constexpr const char* kLoadingFolder = "WLLoadingScreen";
constexpr const char* kCommonFolder = "WLSlotsBottomHUD";

// In landscape, half of the screen's height offset is added to the HUD: a HUD of 90 with an offset
// of 40 gives 110. Without a HUD the height starts at 0, but the offset is still added.
int NativeHudHeight() {
    tarnwick::TWGenericHud* hud = GenericHud();
    int height = hud ? static_cast<int>(hud->GetNativeHUDHeight()) : 0;
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    if (!engine.getIsCurrentAutoRotateLayoutPortrait() && engine.getscreenHeightOffset() >= 1) {
        height += engine.getscreenHeightOffset() / 2;
    }
    return height;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not matched again and the loop ends. The searched text must not be empty, as an empty string is
// found at every position.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// The spins left before the first-use bonus, or -1 when the machine gives none.
std::int64_t FirstUseSpins(const tarnwick::SlotMachineVO& machine) {
    const Ref<tarnwick::PlatformDataVO> platform = whitelabel::PlatformData();
    if (!platform) return -1;
    const WLUserData& record = PlayerRecord();
    std::int64_t spins = -1;
    // The machine's own bonus needs the platform switch, the machine's switch, and a player who
    // has completed neither the general bonus nor this machine's.
    if (platform->enableMachineFUE && !record.completedMachineFUE && machine.enableFUE &&
        !record.IsMachineFUECompleted(machine.identifier)) {
        spins = machine.spinsToFUEBonus;
    }
    // The timed bonus is tested second and so overrides the machine's own count. With 50 spins
    // required and 20 already made it gives 30; at 50 or more made it stays at 1, so a running
    // bonus cannot be mistaken for the -1 that means none.
    if (platform->enableTimedFUE && !record.completedFUEBonus) {
        spins = std::max<std::int64_t>(1, platform->spinsForFUEBonus - record.cumulativeSpinsForFUE);
    }
    return spins;
}

// The loop does not stop at a match, so when several rows serve the same machine type, level and
// balance, the last one wins and the order of the configured rows matters. The result is empty
// when no row fits, which BuildProviderUrl tests before it starts the timers.
std::string ChooseAristocratUrls(const tarnwick::SlotMachineVO& machine) {
    EngineArray* rows =
        GameData().GetVOArray<AristocratURLVO>(tree::Array(GameData().getMachineData(), AristocratURLVO::kConfigKey));
    std::string chosen;
    for (const Ref<AristocratURLVO>& row : tree::Each<AristocratURLVO>(rows)) {
        if (row->Serves(machine.type, Casino().GetCurrentLevel(), Casino().GetPrimaryCurrency())) {
            chosen = row->machineURLs;
        }
    }
    return chosen;
}

} // namespace

// BuildInHouseUrl calls this through the virtual method, so a subclass moves its pages to another
// address by overriding this alone, as TournamentMachineLoader does.
std::string SlotMachineLoader::GetBaseUrl(EngineDictionary* initConfig) {
    return tree::Text(initConfig, "HtmlBaseUrl");
}

std::string SlotMachineLoader::LoadMachine(const std::string& machineId, bool deferShow, bool portraitRequested,
                                           const std::string& source) {
    // The cast gives null for a record of another type as well as for a missing one, so the test
    // below stops both before a machine record is opened.
    auto* machine = dynamic_cast<tarnwick::SlotMachineVO*>(
        tarnwick::TWMachineManager::GetInstance()->GetMachineData(machineId, TWMachineCategory::Slots));
    // An unknown machine opens nothing.
    if (!machine) return {};
    OpenMachineRecord(machine, static_cast<int>(TWMachineCategory::Slots), false);

    WLUtility& utility = *WLUtility::GetInstance();
    const WLUtility::BetLadder ladder =
        utility.GetSlotBetStructure(machine->betValueName, Casino().GetCurrentLevel(), machine->payLines);
    std::int64_t defaultBet =
        utility.GetDefaultBet(machine->betValueName, Casino().GetPrimaryCurrency(), machine->payLines);
    // The default bet is looked up separately from the ladder and may lie above what the player's
    // level allows. With steps 100, 500, 1000 and a default of 2000, the bet becomes 1000. This
    // counts on the last step being the highest. With an empty ladder the default stays as it is.
    if (!ladder.empty()) defaultBet = std::min(defaultBet, ladder.back());
    WLGameDelegate* casino = CasinoDelegate();
    if (casino && !ladder.empty()) casino->setPreviousMaxBet(ladder.back());

    dorodavir::SGMachineParams record = LaunchRecord(*machine);
    record.betList = tree::MakeArray(ladder);
    record.defaultBet = defaultBet;
    record.soundOn = EffectsOn();
    record.isPortrait = machine->isPortraitGame;
    FillCasinoFlags(record, machine->useWideScreenLayout);
    record.dualOrientation = machine->enableDualOrientation;
    record.viewMode = 1;
    // A tournament fixes the orientation: with dualOrientation cleared, the caller's portrait
    // request further down has no effect and the machine's own isPortraitGame decides. The side
    // menu stays off until UnloadMachine turns it on again.
    if (TournamentActiveOnMachine()) {
        record.dualOrientation = false;
        SetCreateSideMenuOnMachineLoad(false);
    }

    if (dorodavir::IsInHouse(record.packageType)) {
        BuildInHouseUrl(*machine, record);
    } else {
        BuildProviderUrl(*machine, record);
    }
    // Read before ApplyPortrait, because NativeHudHeight depends on the layout in force at the
    // time of the call.
    const int hudHeight = NativeHudHeight();
    TrackGameEnter(machine->identifier, source);
    // The request can only add portrait to a machine that supports both orientations. A machine
    // that is portrait by itself stays so even when portraitRequested is false.
    if (record.dualOrientation && portraitRequested) record.isPortrait = true;
    ApplyPortrait(record.isPortrait);
    FillCasinoFlags(record, machine->useWideScreenLayout);

    SetMachineScreen(MakeRef<dorodavir::SpinGameBaseScreen>(machine->name, dorodavir::SpinEnvironment::Live, record,
                                                            dorodavir::GameType::Slots, hudHeight, kLoadingLogo));
    // When deferred, the screen is already set and the identifier is returned as usual, but the
    // caller has to call ShowWebView itself.
    if (!deferShow) ShowWebView();
    if (record.packageType == GamePackageType::InHouseRemote) {
        tarnwick::TWLevelManager::GetInstance()->setAutoFireLevelUpEvent(false);
    }
    return machine->identifier;
}

void SlotMachineLoader::BuildInHouseUrl(const tarnwick::SlotMachineVO& machine, dorodavir::SGMachineParams& record) {
    // Replaces the view mode 1 that LoadMachine set; provider games keep the 1.
    record.viewMode = 2;
    // The page receives the full bet structure, while the maximum comes from the level's ladder
    // that LoadMachine stored in the record. If the full list runs to 10000 and the level's to
    // 1000, maxBet is 1000. An empty ladder gives 0, since max_element would then return the end,
    // which must not be read.
    EngineArray* betValues = BetTexts(WLUtility::GetInstance()->GetFullSlotBetStructure(machine.betValueName));
    const std::vector<std::int64_t> levelBets = BetValues(record.betList);
    const std::int64_t maxBet = levelBets.empty() ? 0 : *std::max_element(levelBets.begin(), levelBets.end());
    const std::string device = DeviceName(machine.useWideScreenLayout, DeviceTests::WithoutIPadPro);
    const std::string loadingFolder =
        machine.loadingScreenFolder.empty() ? kLoadingFolder : machine.loadingScreenFolder;
    const std::string commonFolder = machine.commonFolder.empty() ? kCommonFolder : machine.commonFolder;
    // The tournament's game is a page of its own, at the tournament's base address, whatever the machine's package
    // type. With the empty base of a type-2 slot, which the shipped tournament machine is, the machine's ordinary page
    // would open in its place: a player who entered the tournament would spin for coins there and score nothing in it.
    const bool fromBase = record.packageType == GamePackageType::InHouseRemote || TournamentActiveOnMachine();
    const std::string base = fromBase ? GetBaseUrl(GameData().getGameConfig()) : std::string();
    const WLGameDelegate* casino = CasinoDelegate();
    const std::string casinoName = casino ? casino->getCasinoName() : std::string();
    // Gifted free spins are filed under the machine's identifier and go only into the address of
    // the second branch below.
    EngineDictionary* gifted =
        tree::Dictionary(tarnwick::TWMachineManager::GetInstance()->getGiftedMachines(), machine.identifier);
    const int freeSpins = tree::Int(gifted, "free_spin");
    const std::int64_t coins = Casino().GetPrimaryCurrency();

    // A game ID selects the other address generator, which is given the partner ID but no common
    // folder, free spins, math file or first-use spins.
    if (!machine.aristocratGameID.empty()) {
        record.isTWAristocrat = true;
        record.launchUrl = SpinGameManager::GenerateTWAristocratHTMLURL(
            machine.name, coins, PlayerKey(), 0, device, MusicOn(), EffectsOn(), loadingFolder, machine.loadingBg,
            machine.identifier, betValues, record.defaultBet, maxBet, false,
            velisto::TWGenericUtils::GetFacebookAppID(), machine.aristocratGameID,
            InitConfigText("aristocratPartnerID"), base, machine.loadMachineDataWithUrl, casinoName, false, false);
    } else {
        // In a tournament the math file name is sent empty. The base address and the
        // dualOrientation value passed here already follow the tournament too.
        const bool tournament = TournamentActiveOnMachine();
        record.launchUrl = SpinGameManager::GenerateTWSlotsHTMLURL(
            machine.name, coins, PlayerKey(), 0, device, MusicOn(), EffectsOn(), loadingFolder, machine.loadingBg,
            commonFolder, machine.identifier, betValues, record.defaultBet, maxBet, false, base,
            machine.loadMachineDataWithUrl, casinoName, machine.isPortraitGame, freeSpins, record.dualOrientation,
            tournament ? std::string() : machine.mathFileName, FirstUseSpins(machine), machine.payLines);
    }
    record.machineName = machine.name;
}

// Fills launchUrl according to the package type; a type without a case leaves it as LaunchRecord
// made it. The cases that switch the side menu off rely on UnloadMachine to switch it on again for
// the next machine.
void SlotMachineLoader::BuildProviderUrl(const tarnwick::SlotMachineVO& machine, dorodavir::SGMachineParams& record) {
    ProviderURLs urls;
    urls.machineName = machine.name;
    urls.userId = PlayerKey();
    urls.casinoShortName = record.casinoName;
    switch (record.packageType) {
    case GamePackageType::Roc2: record.launchUrl = InitConfigText("Roc2Url"); break;
    case GamePackageType::Roc3: record.launchUrl = InitConfigText("Roc3Url") + machine.name; break;
    case GamePackageType::Konami:
        urls.sessionToken = SpinGameManager::GetToken();
        record.launchUrl = urls.KonamiSlot(record.soundOn);
        break;
    case GamePackageType::Aristocrat: {
        const std::string chosen = ChooseAristocratUrls(machine);
        // The session value depends on the player and the app alone: player 42 in app 7 gives the
        // digest of "42|7|1" followed by "_1".
        const std::string session =
            MD5::digestString(urls.userId + "|" + velisto::TWGenericUtils::GetFacebookAppID() + "|" + "1") + "_1";
        // "<PlayerID>" stays: the web view fills it in.
        record.launchUrl = InitConfigText("AristocratURL") + chosen + "?lang=en" + "&playerToken=<PlayerID>" +
                           "&currency=VCD" + "&sessionid=" + session;
        // Without a matching row the address is still built, only lacking the row's part, but the
        // timers are not started.
        if (WLGameDelegate* casino = CasinoDelegate(); casino && !chosen.empty()) casino->StartTimersForAristocrat();
        break;
    }
    case GamePackageType::Everi:
        record.launchUrl = urls.Everi();
        // A bar may not stand unescaped in a URL, so it is swapped for its percent code.
        if (GameData().getAPIConfig()) Replace(record.launchUrl, "|", "%7C");
        break;
    case GamePackageType::RisingDigital:
        record.launchUrl = urls.RisingDigital(PlayerService().GetCurrentServerTime(), machine.mathFileName);
        break;
    case GamePackageType::AGS:
        SetCreateSideMenuOnMachineLoad(false);
        record.launchUrl = urls.Tokened("AGSURL", "agsLaunchToken", "AGSOperatorID");
        break;
    case GamePackageType::Wazdan:
        SetCreateSideMenuOnMachineLoad(false);
        record.launchUrl = urls.Tokened("wazdanURL", "wazdanLaunchToken", "WazdanOperatorID");
        break;
    case GamePackageType::Oddsworks:
        record.launchUrl = urls.Tokened("oddsworkURL", "oddsWorksLaunchToken", "OddsworkOperatorID");
        break;
    case GamePackageType::High5:
        SetCreateSideMenuOnMachineLoad(false);
        record.launchUrl = urls.Tokened("high5URL", "high5LaunchToken", "high5OperatorID");
        break;
    default: break;
    }
}

void SlotMachineLoader::ShowWebView() { LaunchMachineScreen(); }

// The hook runs once UnloadMachineScreen has returned. The side menu flag is restored last and
// without condition, because loading only ever switches it off.
void SlotMachineLoader::UnloadMachine() {
    UnloadMachineScreen();
    OnUnloadMachine();
    SetCreateSideMenuOnMachineLoad(true);
}

// The casino processes the event before the statistics here are touched. Names are matched by
// substring and the first fitting branch wins, so the order of the tests counts; only bet_changed
// must match exactly.
void SlotMachineLoader::HandleMachineEvent(EngineDictionary* event) {
    Casino().ProcessTWHTMLEvents(event);
    const std::string eventName = tree::Text(event, "event");
    auto& analytics = *tarnwick::TarnwickAnalyticsManager::GetInstance();
    WLUserData& record = PlayerRecord();
    const auto has = [&](const char* name) { return eventName.find(name) != std::string::npos; };
    if (has("analytics_primary_source")) {
        // The win is taken from the shared MachineLoader's leaderboard amount, not from the event
        // itself.
        RaiseHighestWin(record.slotsStats, MachineLoader::getInstance()->getLeaderboardWinAmount());
    } else if (has("machine_event")) {
        const std::string name = tree::Text(event, "name");
        const std::string param1 = tree::Text(event, "param1");
        const std::string param2 = tree::Text(event, "param2");
        if (name.find("TW_SLOTS_FUE_TRIGGERED") != std::string::npos) {
            analytics.TrackFUETrigger(param1, CoinsText(), XpText(), "");
        } else if (name.find("TW_SLOTS_FUE_DISABLED") != std::string::npos) {
            // This event carries a yes or no in param1, read as a bool below, so the value to mark
            // in the player record is param2.
            record.MachineFUEBonusTriggered(param2);
            analytics.TrackFUEDisabled(param2, tree::Bool(event, "param1"), CoinsText(), XpText(), "");
        } else if (name.find("TW_SLOTS_FUE_WIN") != std::string::npos) {
            analytics.TrackFUEWin(tree::Text(event, "param4"), param1, param2, tree::Text(event, "param3"), CoinsText(),
                                  XpText(), "");
        }
    } else if (has("analytics_primary_sink")) {
        // Only a sink whose origin is exactly "spin" counts. Each one lowers what FirstUseSpins
        // returns at a later load, for example from 30 to 29, until the bonus is completed and the
        // count stops.
        if (tree::Text(event, "origin") == "spin") {
            if (WLGameDelegate* casino = CasinoDelegate()) casino->UpdateSlotMachineSpinStats();
            if (!record.completedFUEBonus) record.cumulativeSpinsForFUE += 1;
        }
    } else if (has("button_click")) {
        const int type = tree::Int(event, "type");
        // Other button types are dropped here; just auto spin and max bet are passed on.
        if (type == static_cast<int>(tarnwick::SlotButtonType::AutoSpin) ||
            type == static_cast<int>(tarnwick::SlotButtonType::MaxBet)) {
            Casino().TriggerMachineEventSlotButtonAction(static_cast<tarnwick::SlotButtonType>(type),
                                                         tree::Text(event, "origin"), tree::Int64(event, "param"), "");
        }
    } else if (eventName == "bet_changed") {
        analytics.TrackSlotsGameAction("bet_change", "", ActiveMachineId(), CoinsText(), XpText(), "",
                                       tarnwick::TrackingTarget::All, tree::Text(event, "bet"));
    }
}

} // namespace whitelabel
