/*
 * Opens a bingo room as a web page and closes it again. GenerateRoomData turns the catalogue's
 * entry into a launch record, which LoadMachine gives to a new game screen and
 * LoadBingoGameInBackground uses just for its address. LoadMachine has to come before ShowWebView,
 * and UnloadMachine and Retire end the room. The loader holds a reference to itself, so it can
 * stay alive for unfinished saves after the room has gone.
 */
#include "games/loaders/BingoMachineLoader.h"

#include "casino/CasinoAccess.h"
#include "casino/CasinoTypes.h"
#include "casino/WLGameDelegate.h"
#include "data/config/PlatformDataVO.h"
#include "display/screens/VLSGameScreen.h"
#include "features/challenges/TWBingoAction.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/loaders/LoaderSteps.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/BingoMachineVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace whitelabel {

namespace {

using tarnwick::TWMachineCategory;

constexpr const char* kPageName = "BINGO";

// Null for an unknown id and for a machine that is not a bingo room, so callers have to test the
// result.
tarnwick::BingoMachineVO* Room(const std::string& machineId) {
    return dynamic_cast<tarnwick::BingoMachineVO*>(
        tarnwick::TWMachineManager::GetInstance()->GetMachineData(machineId, TWMachineCategory::Bingo));
}

} // namespace

BingoMachineLoader::BingoMachineLoader() = default;

BingoMachineLoader::~BingoMachineLoader() = default;

// The returned pointer does not own the loader. The reference in keepAlive does, and it lasts
// until ReleaseWhenIdle drops it, which takes a call to Retire first.
BingoMachineLoader* BingoMachineLoader::Create() {
    const Ref<BingoMachineLoader> loader = MakeRef<BingoMachineLoader>();
    loader->keepAlive = loader;
    return loader;
}

// The flag comes first because ReleaseWhenIdle tests it. The release comes last because it may
// destroy the loader, after which no member may be touched.
void BingoMachineLoader::Retire() {
    unloaded = true;
    StopObservingRefresh();
    StopFlush();
    ReleaseWhenIdle();
}

void BingoMachineLoader::ReleaseWhenIdle() {
    // All three conditions have to hold. An unloaded loader with one rewards record still queued
    // stays alive, as does one with an unanswered spin-wheel save.
    if (unloaded && pendingRewards.empty() && spinWheelSavesInFlight == 0) keepAlive = nullptr;
}

// Builds the launch record and, from the catalogue, the player and the settings, the page's
// address in launchUrl. With `preload` the page is prepared for a hidden view, which changes how
// the machine record is opened and mutes the page.
dorodavir::SGMachineParams BingoMachineLoader::GenerateRoomData(const std::string& machineId, bool preload) {
    dorodavir::SGMachineParams record;
    tarnwick::BingoMachineVO* room = Room(machineId);
    // The catalogue opens only rooms that it knows: an unknown one gets an empty record.
    if (!room) return record;
    OpenMachineRecord(room, static_cast<int>(TWMachineCategory::Bingo), !preload);
    const WLGameDelegate* casino = CasinoDelegate();
    record.machineId = room->GetMachineAnalyticsName();
    record.machineType = room->type;
    record.betList = tree::MakeArray();
    record.defaultBet = 0;
    record.soundOn = true;
    record.casinoName = casino ? casino->getCasinoNameShort() : std::string();
    record.packageType = dorodavir::GamePackageType::InHouseRemote;
    // The page is launched as "BINGO" and hears the app under that name, which is all it knows to sign with: its
    // messages are checked against the same name rather than against the room's, which it is never given.
    record.machineName = kPageName;
    record.needsNativeHUD = casino && casino->getNeedsNativeHUDInAndroid();
    record.useWideScreenLayout = room->useWideScreenLayout;
    record.useNativeAndroidWebView = room->useNativeAndroidWebView;
    record.viewMode = 2;

    const tarnwick::TWGame& game = *tarnwick::TWGame::GetInstance();
    std::string firstName = PlayerService().GetFirstName();
    if (firstName.empty()) firstName = "Guest";
    dorodavir::BingoLaunch launch;
    launch.coins = PlayerRecord().GetPrimaryCurrency();
    launch.userId = PlayerKey();
    launch.hudHeight = 0;
    launch.layout = DeviceName(room->useWideScreenLayout, DeviceTests::WithoutIPadPro, "iPhone5");
    // A preloaded page stays silent whatever the player's settings are, since it runs while
    // another screen is showing.
    launch.music = game.getStatusMusic() && !preload;
    launch.effects = game.getStatusEffects() && !preload;
    launch.voice = game.getStatusVoiceCallout() && !preload;
    launch.loadingAssetFolder = room->loadingScreenFolder;
    launch.loadingBackground = room->machineLoadingBG;
    launch.machineIdentifier = room->identifier;
    launch.primaryCurrency = "coins";
    launch.secondaryCurrency = "energy";
    launch.configPath = room->configPath;
    launch.assetUrl = room->assetURL;
    launch.machineFolder = room->machineAssetFolder;
    launch.commonFolder = room->commonFolder;
    launch.firstName = firstName;
    launch.cheat = false;
    launch.daubColour = tree::MakeDictionary({{"A", 255}, {"R", 255}, {"G", 255}, {"B", 255}});
    launch.baseUrl = InitConfigText("BingoHtmlBaseUrl");
    launch.casino = casino ? casino->getCasinoName() : std::string();
    launch.accountProfile = true;
    launch.freeCardCount = 0;
    launch.portrait = false;
    launch.dualOrientation = false;
    launch.gameName = InitConfigText("bingoGameName");
    launch.serverConfigPath = InitConfigText("bingoConfigServerPath");
    // Comes last, as the address is made from all the launch fields set above.
    record.launchUrl = dorodavir::SpinGameManager::GenerateNewEngineTWBingoHTMLURL(launch);
    return record;
}

void BingoMachineLoader::LoadBingoGameInBackground(const std::string& machineId) {
    dorodavir::WebviewBaseScreen::LoadURLInBackground(GenerateRoomData(machineId, true).launchUrl);
}

// Clears the state of the previous game, creates the screen, reports the entry and returns the
// room's identifier. An unknown room gives an empty text and no new screen, though the state is
// cleared by then. The two flags are ignored here.
std::string BingoMachineLoader::LoadMachine(const std::string& roomId, bool, bool, const std::string& source) {
    const Ref<tarnwick::PlatformDataVO> platform = whitelabel::PlatformData();
    // Missing platform data counts as a menu that is switched off. UnloadMachine turns the
    // creation of the menu on again.
    if (!platform || !platform->enableSlideMenuInBingo) SetCreateSideMenuOnMachineLoad(false);
    resultReportPending = false;
    pendingCardCost = 0;
    machineId = roomId;
    pendingQuestAction = nullptr;
    rewardsSaveRetries = 0;
    rewardsSyncPending = false;

    const tarnwick::BingoMachineVO* room = Room(roomId);
    if (!room) return {};
    const dorodavir::SGMachineParams record = GenerateRoomData(roomId, false);
    SetMachineScreen(MakeRef<dorodavir::SpinGameBaseScreen>("DORODAVIR", dorodavir::SpinEnvironment::Development,
                                                            record, dorodavir::GameType::Cards, 0, kLoadingLogo));
    const std::string roomName = room->GetMachineAnalyticsName();
    std::string previous;
    if (const WLGameDelegate* casino = CasinoDelegate()) previous = casino->getPreviousScreenName();
    // A previous screen that was a bingo room is reported by its analytics name; another one keeps
    // its screen name.
    if (const tarnwick::BingoMachineVO* previousRoom = Room(previous))
        previous = previousRoom->GetMachineAnalyticsName();

    const WLUserData& player = PlayerRecord();
    auto& analytics = *tarnwick::TarnwickAnalyticsManager::GetInstance();
    analytics.TrackGameEnter(previous, roomName, std::to_string(player.GetPrimaryCurrency()),
                             std::to_string(player.GetXp()), std::to_string(player.GetSecondaryCurrency()), "", source);
    tarnwick::ReportEvent("user_info", "powerup_balance", "loading", player.GetPowerBalanceAnalyticsList());
    if (tarnwick::TWGenericHud* hud = GenericHud()) {
        // The HUD stays hidden until a "show_hud" message from the page brings it back.
        hud->HideNativeHUD();
        hud->setIsHUDHidden(true);
    }
    SetCartInitiatingScreen(roomName);
    GameDelegate().setActiveScreenName(roomName);
    // BuyIn writes the bet into this object, so each loaded room starts with a fresh one.
    metaGameResult = MakeRef<tarnwick::TWCasinoMetaGameResult>();
    offsetSaveAttempts = 0;
    return room->identifier;
}

void BingoMachineLoader::ShowWebView() { LaunchMachineScreen(); }

void BingoMachineLoader::UnloadMachine() {
    tarnwick::TWGenericHud* hud = GenericHud();
    if (hud) hud->setDisableUpdate(false);
    // The callback restores the side menu for the machines opened after this one.
    const bool exited = UnloadMachineScreen([] { SetCreateSideMenuOnMachineLoad(true); });
    // The HUD counts as visible again only if the screen was really left.
    if (hud && exited) hud->setIsHUDHidden(false);
    // A buy-in message that arrives after this finds no result and skips that step.
    metaGameResult = nullptr;
}

} // namespace whitelabel
