/*
 * Small steps that the machine loaders combine when they open a machine, build its launch record
 * and keep its statistics. OpenMachineRecord sets the active machine, and the functions that ask
 * for its id or name depend on that having happened. ReadTableBets and LaunchRecord supply the
 * data for the page, after which the loader adds its own address and options. The statistics
 * functions change the dictionaries they are given in place and leave saving to others.
 */
#include "games/loaders/LoaderSteps.h"

#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSGameScreen.h"
#include "engine/base/Clock.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "games/web/SGMachineParams.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

#include <algorithm>

namespace whitelabel {

namespace {

constexpr float kPortraitHoldSeconds = 1.0F;

// Statistics are stored as text but compared and added as 64-bit numbers. The callers below count
// on an absent entry reading as 0.
std::int64_t StoredNumber(const EngineObject* node, const std::string& key) { return tree::Int64(node, key); }

} // namespace

tarnwick::TWMachineVO* ActiveMachine() { return GameDelegate().getActiveMachine(); }

std::string ActiveMachineId() {
    const tarnwick::TWMachineVO* machine = ActiveMachine();
    return machine ? machine->identifier : std::string();
}

std::string ActiveMachineName() {
    const tarnwick::TWMachineVO* machine = ActiveMachine();
    return machine ? machine->name : std::string();
}

bool MusicOn() { return velisto::VLSUserDefaults::standardUserDefaults()->getBool("AudioMusic", true); }

bool EffectsOn() { return velisto::VLSUserDefaults::standardUserDefaults()->getBool("AudioEffects", true); }

// The order of the tests decides. An iPhone X counts as one only for a wide-screen machine;
// otherwise it runs through the remaining tests like any other device. An iPad Pro that neither
// iPad test recognises gets "iPad" with WithIPadPro, and the fallback with WithoutIPadPro.
std::string DeviceName(bool wideScreen, DeviceTests tests, const std::string& fallback) {
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    if (engine.getIsIPhoneX() && wideScreen) return "iPhoneX";
    if (engine.getIsIPhone5()) return "iPhone5";
    if (engine.getIsHDIpad() || engine.getIsIPad()) return "iPad";
    if (tests == DeviceTests::WithIPadPro && engine.getIsIPadPro()) return "iPad";
    return fallback;
}

EngineArray* BetTexts(const std::vector<std::int64_t>& bets) {
    EngineArray* texts = tree::MakeArray();
    for (const std::int64_t bet : bets) tree::Add(texts, std::to_string(bet));
    return texts;
}

// Goes through numbers, so the texts come out in plain decimal form however the bets were stored.
EngineArray* BetTexts(const EngineArray* bets) { return BetTexts(BetValues(bets)); }

std::vector<std::int64_t> BetValues(const EngineArray* bets) {
    std::vector<std::int64_t> values;
    for (EngineObject* bet : tree::Children(bets)) values.push_back(tree::Int64(bet));
    return values;
}

// An empty result is normal for every type but InHouseRemote, so callers pass it on without a
// check.
std::string InHouseBaseUrl(int packageType) {
    return packageType == static_cast<int>(dorodavir::GamePackageType::InHouseRemote) ? InitConfigText("HtmlBaseUrl")
                                                                                      : std::string();
}

std::string InitConfigText(const std::string& key) { return tree::Text(GameData().getGameConfig(), key); }

// Works one way only: false changes nothing and does not bring a hidden HUD back.
void ApplyPortrait(bool portrait) {
    if (!portrait) return;
    whitelabel::SetCasinoHudVisible(false);
    WLUtility::GetInstance()->AddDummyPopup(kPortraitHoldSeconds);
}

// Call this before anything that reads the active machine. A loader that passes false for
// stopMusic has to stop the music itself at a later point.
void OpenMachineRecord(tarnwick::TWMachineVO* machine, int category, bool stopMusic) {
    GameDelegate().setActiveMachine(machine);
    tarnwick::TWGame::GetInstance()->setCurrentMachineType(static_cast<tarnwick::TWMachineCategory>(category));
    if (stopMusic) velisto::VLSGameScreen::StopBackgroundMusic();
}

// Coins and XP are read at the time of the call, so the event shows the balance on entry only if
// it is sent before the first bet.
void TrackGameEnter(const std::string& machineId, const std::string& source) {
    const WLUserData& record = PlayerRecord();
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackGameEnter(GameDelegate().getActiveScreenName(), machineId,
                                                                      std::to_string(record.GetPrimaryCurrency()),
                                                                      std::to_string(record.GetXp()), "", "", source);
}

void SetCreateSideMenuOnMachineLoad(bool create) {
    if (tarnwick::TWSideMenuManager* menu = tarnwick::TWGame::GetSideMenuManager()) {
        menu->setCreateSideMenuOnMachineLoad(create);
    }
}

// Besides reading, this overwrites the casino's previous maximum bet and chip, so it belongs to
// opening a table and not to a mere look at a sheet. Without a casino delegate the bets are still
// returned.
TableBets ReadTableBets(const std::string& sheet) {
    WLUtility& utility = *WLUtility::GetInstance();
    TableBets bets;
    bets.defaultBet = utility.GetBlackjackDefaultBet(sheet);
    bets.maxBet = utility.GetMaxBetValueForBlackjack(sheet);
    bets.maxChip = utility.GetMaxChipValueForBlackjack(sheet);
    bets.chips = utility.GetChipsValueForBlackjack(sheet);
    if (WLGameDelegate* casino = CasinoDelegate()) {
        casino->setPreviousMaxBet(bets.maxBet);
        casino->setPreviousChipBet(bets.maxChip);
    }
    return bets;
}

// Leaves the address, the bets and the sound switch to the caller. The machine's plain package
// number becomes the enum value by which a loader can choose the address.
dorodavir::SGMachineParams LaunchRecord(const tarnwick::TWMachineVO& machine) {
    const WLGameDelegate* casino = CasinoDelegate();
    dorodavir::SGMachineParams record;
    record.machineId = machine.identifier;
    record.machineType = machine.type;
    record.casinoName = casino ? casino->getCasinoNameShort() : std::string();
    record.packageType = static_cast<dorodavir::GamePackageType>(machine.jsGameType);
    record.useNativeAndroidWebView = machine.useNativeAndroidWebView;
    return record;
}

void FillCasinoFlags(dorodavir::SGMachineParams& record, bool wideScreen) {
    const WLGameDelegate* casino = CasinoDelegate();
    // Without a delegate this is false, because the null test comes first and the call is never
    // made.
    record.needsNativeHUD = casino && casino->getNeedsNativeHUDInAndroid();
    record.useWideScreenLayout = wideScreen;
}

void SetFirstPlayed(EngineDictionary* stats) {
    // A stored time other than 0 is never replaced, so this can be called after every round.
    if (stats && StoredNumber(stats, "first_played") == 0) tree::Set(stats, "first_played", DeviceSeconds());
}

// The machine's count goes from "7" to "8", or starts at "1" when it has none. Nothing is counted
// without statistics or with an empty id, which is what ActiveMachineId returns when no machine is
// open.
void CountRound(EngineDictionary* stats, const std::string& countsKey, const std::string& machineId) {
    if (!stats || machineId.empty()) return;
    EngineDictionary* counts = tree::Dictionary(stats, countsKey);
    if (!counts) {
        counts = tree::MakeDictionary();
        // The new dictionary has to be hung into the statistics, or the count written below would
        // be lost.
        stats->Set(countsKey, counts);
    }
    tree::Set(counts, machineId, std::to_string(StoredNumber(counts, machineId) + 1));
}

void RaiseHighestWin(EngineDictionary* stats, std::int64_t win) {
    // A win equal to the stored one writes nothing. With "500" stored, 500 leaves it and 501
    // replaces it.
    if (stats && win > StoredNumber(stats, "highest_win")) tree::Set(stats, "highest_win", std::to_string(win));
}

// An empty id leaves both entries as they were, so the last real machine stays on record.
void SetLastPlayed(const std::string& kind, const std::string& machineId) {
    if (machineId.empty()) return;
    EngineDictionary* lastPlayed = PlayerRecord().lastPlayedMachineDetails;
    tree::Set(lastPlayed, kind, machineId);
    tree::Set(lastPlayed, "lastPlayed", machineId);
}

bool TournamentActiveOnMachine() {
    const tarnwick::TournamentManager* tournament = tarnwick::TWGame::GetTournamentManager();
    return tournament && tournament->getIsTournamentActiveForMachineName();
}

std::int64_t DeviceSeconds() { return static_cast<std::int64_t>(engine::Clock::Seconds()); }

} // namespace whitelabel
