/*
 * Opens casino machines inside the lounge. A launch works out the bets, marks the machine as the
 * casino's active one, and then, by the machine's package, either loads an in-house page or opens
 * a provider's address. In-house launches first call the web-game host and then the lounge with
 * matching values, since the page fetches its data from the host. Balance, user id and sound
 * settings are read once, when the launcher is built, so each step of a launch works from the same
 * figures.
 */
#include "casino/LoungeLauncher.h"

#include "casino/AristocratURLVO.h"
#include "casino/CasinoAccess.h"
#include "casino/ProviderURLs.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "data/config/PlatformDataVO.h"
#include "display/EngineUtils.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "games/loaders/MachineLoader.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeAccess.h"
#include "games/web/GamePackageType.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/KenoMachineVO.h"
#include "lobby/catalogue/ScratcherMachineVO.h"
#include "lobby/catalogue/SlotMachineVO.h"
#include "services/device/TWGenericUtils.h"

#include <algorithm>

using namespace tarnwick;
using namespace velisto;
using dorodavir::GamePackageType;
using dorodavir::SpinGameManager;
using goldparlor::GoldParlorDefaultsVO;

namespace whitelabel {
namespace {

// The lounge's page draws a HUD of its own.
constexpr int kHudHeight = 0;
constexpr bool kCheat = false;

using goldparlor::Lounge;
SpinGameManager& WebGames() { return *SpinGameManager::sharedManager(); }

// The number comes straight from the machine's record. One without a matching enumerator ends in
// the default case of the Launch switches, which loads no page.
GamePackageType PackageOf(const TWMachineVO& machine) { return static_cast<GamePackageType>(machine.jsGameType); }

std::string Configured(const char* key) { return tree::Text(GameData().getGameConfig(), key); }

// Only the remote in-house package has a configured base address; other packages get empty text.
std::string HtmlBase(const TWMachineVO& machine) {
    return PackageOf(machine) == GamePackageType::InHouseRemote ? Configured("HtmlBaseUrl") : "";
}

std::string LoadingFolder(const TWMachineVO& machine) {
    return machine.loadingScreenFolder.empty() ? "WLLoadingScreen" : machine.loadingScreenFolder;
}

// The order of the tests decides. An iPhoneX counts as such only when the machine has a wide
// layout; otherwise it goes on through the later tests. "iPhone4" is the fallback for a device
// that meets none of them.
const char* DeviceWord(bool hasWideLayout) {
    const EngineUtils* device = EngineUtils::GetInstance();
    if (device->getIsIPhoneX() && hasWideLayout) return "iPhoneX";
    if (device->getIsIPhone5()) return "iPhone5";
    return device->getIsHDIpad() || device->getIsIPad() ? "iPad" : "iPhone4";
}

void TurnToPortrait() {
    SetCasinoHudVisible(false);
    WLUtility::GetInstance()->AddDummyPopup(1);
    TWGenericUtils::RotateDeviceForPotraitGame();
}

// The steps that the slot, keno and scratcher launches share before any page loads. The
// leaderboard win goes back to zero here, so that a win from the previous machine is not carried
// into this one. The delegate receives the machine's address, which is why the reference is not
// const.
void Enter(TWMachineVO& machine, TWMachineCategory category) {
    MachineLoader::getInstance()->setLeaderboardWinAmount(0);
    GameDelegate().setActiveMachine(&machine);
    TWGame::GetInstance()->setCurrentMachineType(category);
    if (machine.isPortraitGame) TurnToPortrait();
    GameDelegate().setActiveScreenName(machine.identifier);
}

/// The lounge cannot play this provider's games, so all that comes of launching one is the heartbeat.
void StartHeartbeatIfServed(const TWMachineVO& machine, std::int64_t coins) {
    const EngineArray* rows = tree::Array(GameData().getMachineData(), AristocratURLVO::kConfigKey);
    std::string path;
    // The loop has no break, so the last row that serves the player decides. The limits are
    // inclusive: with a maxcoinCap of 5000 a balance of 5000 is still served, and 5001 is not. The
    // address itself is not opened; it only has to be non-empty for the timers to start.
    for (const auto& record : TWBasicVO::GetVOVector<AristocratURLVO>(rows)) {
        if (record->Serves(machine.type, Casino().GetCurrentLevel(), coins)) path = record->machineURLs;
    }
    if (!path.empty()) GameDelegate().StartTimersForAristocrat();
}

} // namespace

// The default is computed from the member, not from the parameter, which has been moved from by
// then. This relies on ladder being declared before defaultBet. With rungs 100, 200, 500 and a
// wanted default of 800, the default becomes 500.
LoungeBets::LoungeBets(std::vector<std::int64_t> rungs, std::int64_t wantedDefault)
    : ladder(std::move(rungs)), defaultBet(std::min(wantedDefault, ladder.back())) {}

// Looks for an exact match: in a ladder of 100, 200, 500 a default of 200 gives 1, while 150 is no
// rung and gives 0.
int LoungeBets::DefaultIndex() const {
    const auto rung = std::find(ladder.begin(), ladder.end(), defaultBet);
    return rung == ladder.end() ? 0 : static_cast<int>(rung - ladder.begin());
}

// Casino() and PlayerService() are dereferenced here, so both managers must exist before a
// launcher is built. Music and effects count as on when the player has no stored setting.
LoungeLauncher::LoungeLauncher(std::int64_t jackpotDefaultBet)
    : jackpotDefaultBet(jackpotDefaultBet), coins(Casino().GetPrimaryCurrency()),
      userId(PlayerService().GetUserIdWithPrefix()), musicOn(UserDefaults().getBool(TWGame::kMusicKey, true)),
      effectsOn(UserDefaults().getBool(TWGame::kEffectsKey, true)) {}

// The player's own first-use bonus takes precedence; a slot's bonus is considered only once that
// one is completed.
std::int64_t LoungeLauncher::FirstUseTrigger(const SlotMachineVO& slot) {
    const WLUserData& record = PlayerRecord();
    if (!record.completedFUEBonus) {
        const auto platform = whitelabel::PlatformData();
        // Counts the spins still to go, and never less than 1. With 10 spins required, 4 made
        // gives 6, and 12 made gives 1 instead of -2. A missing platform record counts as 0
        // required.
        return std::max<std::int64_t>(1, (platform ? platform->spinsForFUEBonus : 0) - record.cumulativeSpinsForFUE);
    }
    // The slot's bonus is due only if the slot enables it and neither the record's overall flag
    // nor its entry for this slot says it is done.
    const bool due = !record.completedMachineFUE && slot.enableFUE && !record.IsMachineFUECompleted(slot.identifier);
    return due ? slot.spinsToFUEBonus : kNoFirstUseBonus;
}

void LoungeLauncher::Launch(SlotMachineVO& slot) {
    WLUtility* utility = WLUtility::GetInstance();
    const auto ladder = utility->GetFullSlotBetStructure(slot.betValueName);
    // Must come before LoungeBets, which reads the last rung, and before Enter, so that a slot
    // without bets leaves the casino's state untouched.
    if (ladder.empty()) return;
    const LoungeBets bets(ladder, utility->GetDefaultBet(slot.betValueName, coins, slot.payLines));

    SetCartInitiatingScreen(slot.identifier);
    Enter(slot, TWMachineCategory::Slots);

    const ProviderURLs urls = ProviderURLsFor(slot);
    // Provider launches differ only in their address, so the slot, bets and pay lines are bound
    // once here.
    const auto launchAt = [&](const std::string& url) { LaunchAtProvider(url, slot, bets, slot.payLines); };
    switch (PackageOf(slot)) {
    case GamePackageType::InHouse:
    case GamePackageType::InHouseRemote: return LaunchInHouse(slot, bets);
    case GamePackageType::Connector: return launchAt(urls.Connector());
    case GamePackageType::Roc2: return launchAt(urls.Roc2());
    case GamePackageType::Roc3: return launchAt(urls.Roc3());
    case GamePackageType::Everi: return launchAt(urls.Everi());
    case GamePackageType::Konami: return launchAt(urls.KonamiSlot(effectsOn));
    // Opens no page: this package only gets its timers started.
    case GamePackageType::Aristocrat: return StartHeartbeatIfServed(slot, coins);
    default: return;
    }
}

void LoungeLauncher::Launch(KenoMachineVO& keno) {
    WLUtility* utility = WLUtility::GetInstance();
    const auto ladder = utility->GetKenoFullBetStructure(keno.betValues);
    // As with slots, an empty ladder ends the launch before any state changes.
    if (ladder.empty()) return;
    const LoungeBets bets(ladder, utility->GetKenoDefaultBet(keno.betValues, coins));

    Enter(keno, TWMachineCategory::Keno);

    const ProviderURLs urls = ProviderURLsFor(keno);
    // Keno has no pay lines, so the lounge is told 0.
    const auto launchAt = [&](const std::string& url) { LaunchAtProvider(url, keno, bets, 0); };
    switch (PackageOf(keno)) {
    case GamePackageType::InHouse:
    case GamePackageType::InHouseRemote: return LaunchInHouse(keno, bets);
    case GamePackageType::Roc2: return launchAt(urls.Roc2());
    case GamePackageType::Roc3: return launchAt(urls.Roc3());
    case GamePackageType::Konami: return launchAt(urls.KonamiKeno());
    default: return;
    }
}

// The lounge has no use for the addresses that the web-game host builds below. The calls matter because the host then
// holds the machine's data for the page to fetch.

void LoungeLauncher::Launch(ScratcherMachineVO& scratcher) {
    // Scratchers have one bet instead of a ladder, so no LoungeBets is built and no empty list has
    // to be handled.
    const std::int64_t bet = WLUtility::GetInstance()->GetBlackjackDefaultBet(scratcher.betSheetName);
    Enter(scratcher, TWMachineCategory::Scratchers);

    WebGames().GenerateTWScratcherHTMLURL(
        scratcher.name, coins, userId, kHudHeight, DeviceWord(scratcher.useWideScreenLayout), musicOn, effectsOn,
        scratcher.identifier, bet, kCheat, HtmlBase(scratcher), scratcher.loadMachineDataWithUrl,
        CasinoDelegate()->getCasinoName(), scratcher.isPortraitGame, scratcher.enableDualOrientation);
    // The host call above runs for any package, but the lounge loads a page only for in-house
    // ones.
    if (!dorodavir::IsInHouse(PackageOf(scratcher))) return;
    Lounge().LoadTWScratcherMachine(scratcher.identifier, bet, scratcher.name, kCheat, scratcher.loungeAnalyticsName,
                                    IsSoundOn(), jackpotDefaultBet);
}

void LoungeLauncher::LaunchScorebox() {
    const auto defaults = GameData().GetFirstVO<GoldParlorDefaultsVO>(GoldParlorDefaultsVO::kSheet);
    // Without the defaults row there is no name or id to launch with, so nothing is touched, not
    // even the leaderboard win.
    if (!defaults) return;
    // Enter needs a machine record, which the scorebox lacks, so this one step of it is done here
    // directly.
    MachineLoader::getInstance()->setLeaderboardWinAmount(0);

    const std::string appId = TWGenericUtils::GetFacebookAppID();
    // The same dictionary goes to the host and the lounge. It belongs to the player record, which
    // a reload replaces, so fetch it anew for each launch.
    EngineDictionary* resultsShown = PlayerRecord().scoreboxResultsDisplayed;
    WebGames().GenerateTWScoreboxHTMLURL(defaults->scoreboxMachineName, coins, userId, kHudHeight, DeviceWord(false),
                                         musicOn, effectsOn, defaults->scoreboxAnalyticsID, appId, resultsShown, false,
                                         Configured("ScoreboxBaseUrl"), CasinoDelegate()->getCasinoName());
    Lounge().LoadTWScoreboxMachine(defaults->scoreboxAnalyticsID, appId, resultsShown, defaults->scoreboxMachineName,
                                   kCheat, defaults->scoreboxLoungeAnalyticsName, IsSoundOn(), jackpotDefaultBet);
}

// The bet list, HUD folder and first-use trigger are worked out once, ahead of the branch, because
// the lounge call at the end needs them whichever host call runs.
void LoungeLauncher::LaunchInHouse(const SlotMachineVO& slot, const LoungeBets& bets) {
    EngineArray* betList = tree::MakeArray(bets.ladder);
    const std::string bottomHudFolder = slot.commonFolder.empty() ? "WLSlotsBottomHUD" : slot.commonFolder;
    const std::int64_t firstUseTrigger = FirstUseTrigger(slot);

    // The game id, not the package, selects the host call. The second form takes neither the
    // bottom HUD folder nor the first-use trigger; the lounge still receives both.
    if (slot.aristocratGameID.empty()) {
        WebGames().GenerateTWSlotsHTMLURL(
            slot.name, coins, userId, kHudHeight, DeviceWord(slot.useWideScreenLayout), musicOn, effectsOn,
            LoadingFolder(slot), slot.loadingBg, bottomHudFolder, slot.identifier, betList, bets.defaultBet,
            bets.Maximum(), kCheat, HtmlBase(slot), slot.loadMachineDataWithUrl, CasinoDelegate()->getCasinoName(),
            slot.isPortraitGame, 0, slot.enableDualOrientation, slot.mathFileName, firstUseTrigger, slot.payLines);
    } else {
        WebGames().GenerateTWAristocratHTMLURL(
            slot.name, coins, userId, kHudHeight, DeviceWord(slot.useWideScreenLayout), musicOn, effectsOn,
            LoadingFolder(slot), slot.loadingBg, slot.identifier, betList, bets.defaultBet, bets.Maximum(), kCheat,
            TWGenericUtils::GetFacebookAppID(), slot.aristocratGameID, Configured("aristocratPartnerID"),
            HtmlBase(slot), slot.loadMachineDataWithUrl, CasinoDelegate()->getCasinoName(), false, false);
    }
    Lounge().LoadTWMachine(LoadingFolder(slot), bottomHudFolder, slot.loadingBg, slot.identifier, betList,
                           bets.defaultBet, bets.Maximum(), slot.payLines, slot.name, kCheat, slot.loungeAnalyticsName,
                           IsSoundOn(), jackpotDefaultBet, slot.mathFileName, firstUseTrigger, "", "", "");
}

// Follows the slot version with a single host call, and without pay lines, a bottom HUD or a
// first-use bonus.
void LoungeLauncher::LaunchInHouse(const KenoMachineVO& keno, const LoungeBets& bets) {
    EngineArray* betList = tree::MakeArray(bets.ladder);
    WebGames().GenerateTWKenoHTMLURL(keno.name, coins, userId, kHudHeight, DeviceWord(keno.useWideScreenLayout),
                                     musicOn, effectsOn, LoadingFolder(keno), keno.loadingBg, keno.identifier, betList,
                                     bets.defaultBet, bets.Maximum(), kCheat, HtmlBase(keno),
                                     keno.loadMachineDataWithUrl, CasinoDelegate()->getCasinoName(),
                                     keno.isPortraitGame, keno.enableDualOrientation);
    Lounge().LoadTWKenoMachine(LoadingFolder(keno), keno.loadingBg, keno.identifier, betList, bets.defaultBet,
                               bets.Maximum(), keno.name, kCheat, keno.loungeAnalyticsName, IsSoundOn(),
                               jackpotDefaultBet);
}

void LoungeLauncher::LaunchAtProvider(const std::string& url, const TWMachineVO& machine, const LoungeBets& bets,
                                      int lineCount) const {
    if (url.empty()) return;
    // The lounge gets the default bet as a position in the list, not as an amount, so a default
    // that is no rung selects the first bet.
    Lounge().LoadSpinMachine(url, machine.identifier, tree::MakeArray(bets.ladder), bets.DefaultIndex(), machine.name,
                             machine.loungeAnalyticsName, lineCount, IsSoundOn(), jackpotDefaultBet, kCheat);
}

// Built anew for each launch, so the addresses carry the token that the web-game host holds at
// that moment.
ProviderURLs LoungeLauncher::ProviderURLsFor(const TWMachineVO& machine) const {
    return {machine.name, WebGames().GetToken(), userId, CasinoDelegate()->getCasinoNameShort()};
}

} // namespace whitelabel
