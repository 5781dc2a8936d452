/*
 * Ties the app to the casino: it creates screens, popups and widgets, sets up the managers at the
 * start, and reacts to lobby buttons, level-ups, purchases and rewards. A request to create
 * something goes to an overridable hook first and falls back to the casino's factories when the
 * hook returns null. InitiliazeGame resets the session state before it builds the managers. The
 * frame update then drives the levels and, once loading is complete, the timed saves, leaderboards
 * and tournaments. The delegate holds the casino interface and the HUD, and gives the casino
 * manager plain pointers to both.
 */
#include "casino/WLGameDelegate.h"

#include "casino/CasinoAccess.h"
#include "casino/CasinoFactories.h"
#include "casino/MachineIds.h"
#include "casino/NavigationNode.h"
#include "casino/TWCasinoInterface.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLCasinoInterface.h"
#include "casino/WLUtility.h"
#include "core/TWPlatformSDKManager.h"
#include "core/loading/LoadingProgressionWidgetView.h"
#include "core/loading/TWGameLoader.h"
#include "data/config/TWBasicVO.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/player/TWUserData.h"
#include "display/screens/VLSGameScreen.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "games/loaders/MachineLoader.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/DummyScreen.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/icons/TWMachineUnlockPopup.h"
#include "net/assets/CustomAssetsManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/TWInAppManager.h"
#include "store/purchases/TWSaleVO.h"
#include "store/sales/TWSalesVO.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

namespace whitelabel {

WLGameDelegate::WLGameDelegate() = default;

// Defined here, where the full type of the casino interface is known, because destroying the
// unique_ptr that holds it needs that type.
WLGameDelegate::~WLGameDelegate() = default;

void WLGameDelegate::InstallCasinoInterface(std::unique_ptr<tarnwick::TWCasinoInterface> casino) {
    // The manager gets the new pointer first, for two reasons. After the move the parameter is
    // empty, and the move also destroys the interface held until now, which the manager must no
    // longer point to by then.
    tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(casino.get());
    casinoInterface = std::move(casino);
}

// Factories: the app's hook has the first word.

namespace {

/// The HUD comes back as a lobby needs it, with its way back open, whatever screen replaces the one on show.
void PrepareHudForNewScreen(bool refresh) {
    auto* hud = GenericHud();
    // There is no HUD until SetUpCasinoManagers has made one, and then there is nothing to
    // prepare.
    if (!hud) return;
    if (refresh) hud->ReSetProfilePicture();
    // Done with or without a refresh, so a back button that the last screen disabled works again
    // on the next one.
    if (auto* back = hud->GetLayoutObjectByName<tarnwick::TWButton>(tarnwick::TWGameDelegate::kBackButton))
        back->EnableButton();
    if (refresh) hud->RefreshHUD(false);
}

} // namespace

Ref<velisto::VLSGameScreen> WLGameDelegate::CreateScreenObject(Text name) {
    // Any screen change ends an outside provider's game first.
    StopAllFunctionforQuickExit();
    setMachineLoaded(false);
    // The active name is still that of the screen being left, so it has to be copied before the
    // new screen takes over.
    setPreviousScreenName(getActiveScreenName());
    PrepareHudForNewScreen(true);
    if (Ref<velisto::VLSGameScreen> screen = CreateWLScreenObject(name)) return screen;
    // The hook did not know the name. The back button is enabled once more before the casino's own
    // factory runs, without repeating the refresh of the picture and the HUD.
    PrepareHudForNewScreen(false);
    return MakeCasinoScreen(*this, name);
}

// The result can be null when neither the hook nor the casino's factory knows the name, and
// LoadSaleCart relies on that to detect a sale without a cart.
Ref<tarnwick::TWPopupScreen> WLGameDelegate::CreatePopupObject(Text name, EngineDictionary* params) {
    if (Ref<tarnwick::TWPopupScreen> popup = CreateWLPopupObject(name, params)) return popup;
    return MakeCasinoPopup(*this, name, params);
}

velisto::Owned<velisto::TWWidgetView> WLGameDelegate::CreateWidgetView(Text id) {
    if (velisto::Owned<velisto::TWWidgetView> view = CreateWLWidgetView(id)) return view;
    return MakeCasinoWidgetView(*this, id);
}

std::unique_ptr<velisto::TWWidgetModel> WLGameDelegate::CreateModelForID(Text id) {
    if (std::unique_ptr<velisto::TWWidgetModel> model = CreateWLWidgetModel(id)) return model;
    return MakeCasinoWidgetModel(*this, id);
}

// The casino layer's own hooks know no names.
Ref<velisto::VLSGameScreen> WLGameDelegate::CreateWLScreenObject(Text /*name*/) { return nullptr; }
Ref<tarnwick::TWPopupScreen> WLGameDelegate::CreateWLPopupObject(Text /*name*/, EngineDictionary* /*params*/) {
    return nullptr;
}
velisto::Owned<velisto::TWWidgetView> WLGameDelegate::CreateWLWidgetView(Text /*id*/) { return nullptr; }

// Code that reads the player as a WLUserData, as the casino does through PlayerRecord, depends on
// this being the type made here.
Ref<tarnwick::TWUserData> WLGameDelegate::CreateUserObject() { return MakeRef<WLUserData>(); }

velisto::Owned<velisto::TWWidgetView> WLGameDelegate::CreateLoadingWidget() {
    return velisto::MakeOwned<velisto::LoadingProgressionWidgetView>(true);
}

// The casino on its own: the app's delegate replaces all of this with its own initialisation.
void WLGameDelegate::InitiliazeGame() {
    // The order of these steps matters. The reset comes first so that it does not wipe what the
    // managers set up, and the casino interface must be installed before the coins, XP and level
    // are read through the casino manager below.
    ResetCasinoState();
    SetUpCasinoManagers();
    LoadNavigationRules();
    // Starts at the full count, so the first timed save comes one whole interval after the updates
    // begin to count.
    autoSaveCountdown = kAutoSaveFrames;
    CustomAssetsManager::GetInstance()->InitAssetDownload();
    tarnwick::TWCasinoManager& casino = *tarnwick::TWCasinoManager::GetInstance();
    tarnwick::TWPlatformSDKManager::GetInstance()->SetUserAttributesCoinAndXP(casino.GetPrimaryCurrency(),
                                                                              casino.GetXP(), casino.GetCurrentLevel());
    // The level manager got the player's data in SetUpCasinoManagers, so its level can be read
    // here.
    tarnwick::TarnwickAnalyticsManager::GetInstance()->InitializeCurrentLevel(
        tarnwick::TWLevelManager::GetInstance()->GetCurrentLevel());
    goldparlor::GoldParlorManager::sharedManager()->SetJackpotLoaderDelegate(WLUtility::GetInstance());
    goldparlor::GoldParlorManager::sharedManager()->UpdateJackpotData();
    showSurfacing = false;
    showPopups = false;
    previousMaxBet = 0;
    previousChipBet = 0;
    WLUtility::GetInstance()->SetMachineListForScratchers();
    // Switched on late in the setup. HandleGameLayerOnUpdate also waits for loading to complete
    // before it counts down.
    autoSaveEnabled = true;
    // The player record may not exist yet, and then there is no local session data to load into
    // it.
    if (WLUserData* record = whitelabel::PlayerRecordIfAny()) record->LoadLocalSessionData();
    deeplinkPendingAtLaunch = true;
}

// Puts the session state back to its starting values, so that a second initialisation does not
// inherit a machine, a lobby or sink counts from the one before.
void WLGameDelegate::ResetCasinoState() {
    setIsGoldParlorActive(false);
    appPausedTime = 0;
    needsNativeHUDInAndroid = false;
    setUserDataUpdateTimer(nullptr);
    setAristocratFirstSinkRecorded(false);
    consumablePacksPresent = false;
    setActiveMachine(nullptr);
    // With the type at None, CheckAndAddMachineUnlockPopup announces nothing until a machine sets
    // its own type.
    tarnwick::TWGame::GetInstance()->setCurrentMachineType(tarnwick::TWMachineCategory::None);
    for (std::string* text :
         {&appFBID, &casinoName, &casinoNameShort, &previousScreenName, &inviteTitleText, &pausedLobbyMusic})
        text->clear();
    setActiveScreenName("");
    setActiveLobbyName("");
    setActiveLobbyNameForAnalytics("");
    machineLoaded = false;
    hasEnteredMachine = false;
    setIsMainLobbyAnimationComplete(false);
    shouldSuppressMachineUnlock = false;
    canLeaderBoardRewardCollect = false;
    setAristocratSink(0);
    setAristocratSinkCount(0);
}

void WLGameDelegate::SetUpCasinoManagers() {
    tarnwick::TWMachineManager::GetInstance()->setCasinoMachineDelegate(this);
    tarnwick::TarnwickAnalyticsManager::GetInstance()->SetInGameCurrencyNames("coins", "powerups", "");
    // Needs the player object to exist already, as the level manager is started from it.
    tarnwick::TWLevelManager::GetInstance()->Initialize(tarnwick::TWGame::GetUserData());
    // Kept in a member because the casino manager is given only the plain pointer, and the HUD has
    // to outlast this method.
    casinoHud = MakeRef<tarnwick::TWGenericHud>(this, "Hud", true, tarnwick::TWMeterType{});
    tarnwick::TWCasinoManager::GetInstance()->setHUD(casinoHud.Get());
    InstallCasinoInterface(std::make_unique<WLCasinoInterface>());
}
void WLGameDelegate::LoadingReinitiated() {
    // A reload after a social sign-in keeps the lobby's music playing.
    tarnwick::TWGameLoader* loader = tarnwick::TWGame::GetGameLoader();
    // A missing loader counts as an ordinary reload, so the music stops then too.
    if (!loader || !loader->GetFlagsForReload()) velisto::VLSGameScreen::StopBackgroundMusic();
}
void WLGameDelegate::HandleGameLayerOnUpdate() {
    // The level manager is updated during loading as well, while everything after the next line
    // waits until loading is complete.
    tarnwick::TWLevelManager::GetInstance()->Update();
    if (!tarnwick::TWGame::GetInstance()->getGameLoadingCompleted()) return;
    if (autoSaveEnabled) CountDownAutoSave();
    tarnwick::TWGame::GetLeaderboardManager()->UpdateStatus();
    tarnwick::TournamentManager* tournaments = tarnwick::TWGame::GetTournamentManager();
    // The tournament status is updated only while this switch is on, whereas the leaderboards are
    // updated on each frame after loading.
    if (tournaments->getIsDueloraEnabled()) tournaments->UpdateTournamentStatus();
}

// A full save, then a delta save: at 60 frames a second one pair every 20 seconds.
void WLGameDelegate::CountDownAutoSave() {
    // Counts frames and not time, so at 30 frames a second the same count takes 40 seconds. The
    // counter is set back before the saves, which starts the next interval at once.
    if (--autoSaveCountdown > 0) return;
    autoSaveCountdown = kAutoSaveFrames;
    PlayerService().SaveModifiedUserData();
    PlayerService().SaveOffsetUserData();
}
void WLGameDelegate::HandleMainLobbyButton(Text name) {
    // Pairs each button with the screen name of its lobby. Both texts must match the names used
    // elsewhere exactly, as they are compared and passed on unchanged.
    static const std::pair<const char*, const char*> kLobbyOfButton[] = {
        {"SlotsButton", "slots_lobby"},          {"PokerButton", "poker_lobby"},
        {"BlackjackButton", "blackjack_lobby"},  {"KenoButton", "keno_lobby"},
        {"BingoButton", "bingo_lobby"},          {"TableGamesButton", "tablegames_lobby"},
        {"ScratchersButton", "scratcher_lobby"},
    };
    // A lobby that is switched off ends here, before the app's own hook is asked.
    if (!IsLobbyEnabled(name)) return;
    for (const auto& [button, lobby] : kLobbyOfButton)
        if (name == button) {
            tarnwick::TWGame::GetInstance()->LoadScreen(lobby, true);
            return;
        }
    // Only names missing from the table reach the hook, so a button added to the table no longer
    // gets there.
    HandleWLMainLobbyButton(name);
}
void WLGameDelegate::HandleSupportLinkAction() { WLUtility::GetInstance()->OpenHelpShift("loading_screen", ""); }

void WLGameDelegate::LaunchMachine(Text machineId) {
    // An outside game is stopped before anything else, as in CreateScreenObject, so it does not
    // run on beneath the loading screen.
    StopAllFunctionforQuickExit();
    // Looks at the machine being left, not at the one to be launched. The device is set back only
    // if that game ran in portrait.
    if (const tarnwick::TWMachineVO* machine = getActiveMachine(); machine && machine->isPortraitGame) {
        dorodavir::WebviewBaseScreen::SetGameLoaded(false);
        velisto::TWGenericUtils::ResetDeviceAfterPotraitGame();
    }
    // Popups queued for the old place are dropped before the loading screen comes up, so they do
    // not appear over the new machine.
    tarnwick::TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
    // The category is worked out from the id, so callers need to pass nothing else.
    velisto::VLSLoadingScreen::GetInstance()->LoadScreen(
        MakeRef<DummyScreen>(machineId, MachineCategoryOfId(machineId), false), false, nullptr);
}
void WLGameDelegate::ExitGameFromDoDMachine() {
    // Both flags have to be set before HandleHudButtons is called, because that call starts the
    // exit.
    setExitGameFromConfirmationPopup(true);
    WLUtility::GetInstance()->setNotifyResultAfterDoD(true);
    HandleHudButtons(kBackButton);
}
void WLGameDelegate::LoadGoldParlorPopup(Text machineId, bool machineUnlocked) {
    WLUtility::GetInstance()->LoadGoldParlorPopup(machineId, machineUnlocked);
}
void WLGameDelegate::SendBingoDataToMachine() {
    MachineLoader::getInstance()->HandleMachineEvent(tree::MakeDictionary({{"event", "send_bingo_data_to_content"}}));
}
// Without a player object the level is 0, which callers have to allow for.
int WLGameDelegate::GetCurrentLevelFromGame() {
    const tarnwick::TWUserData* player = tarnwick::TWGame::GetUserData();
    return player ? static_cast<int>(player->GetUserLevel()) : 0;
}
std::string WLGameDelegate::GetStoreUrl() { return tree::Text(GameData().getGameConfig(), "updateToPlayURL"); }
namespace {

/// The lowest app version on which the machine runs, on the store that this app came from.
float MinimumVersionOnThisStore(const tarnwick::TWMachineVO& machine) {
    // Any platform other than Google Play and Amazon is judged by the iOS version.
    switch (velisto::TWGenericUtils::GetApplicationPlatform()) {
    case velisto::kPlatformGooglePlay: return machine.androidVersion;
    case velisto::kPlatformAmazon: return machine.amazonVersion;
    default: return machine.iOSVersion;
    }
}

// The check runs over the machines that the unlock popup lists, not over every slot row: counted too, a VIP machine
// (kept off the popup's lists) opened "New Machine Unlocked!" with no machine unlocked in it, only the next one.
bool SlotUnlockedBetween(long previousLevel, long newLevel) {
    // Reading stops at a second dot: version 2.5.1 becomes 2.5, so a machine that needs 2.5 counts
    // and one that needs 2.6 does not.
    const auto appVersion = static_cast<float>(std::atof(velisto::TWGenericUtils::GetGameVersion().c_str()));
    // One machine that this version can run is enough. An empty list gives false, and
    // AnnounceMachinesUnlocked then does nothing.
    for (const tarnwick::TWMachineVO* machine :
         tarnwick::TWMachineManager::GetInstance()->GetUnlockingMachineSetForLevelJump(previousLevel, newLevel))
        if (MinimumVersionOnThisStore(*machine) <= appVersion) return true;
    return false;
}

} // namespace

void WLGameDelegate::CheckAndAddMachineUnlockPopup(long previousLevel, long newLevel) {
    const tarnwick::TWMachineCategory type = tarnwick::TWGame::GetInstance()->getCurrentMachineType();
    // None means that the player is not in a machine, so there is nothing to announce.
    if (type == tarnwick::TWMachineCategory::None) return;
    // The suppression holds for the other games only, so in a slot machine an unlock is announced
    // even while the flag is set.
    if (shouldSuppressMachineUnlock && type != tarnwick::TWMachineCategory::Slots) return;
    AnnounceMachinesUnlocked(previousLevel, newLevel);
}

void WLGameDelegate::AnnounceMachinesUnlocked(long previousLevel, long newLevel) {
    // Without a machine that counts as unlocked, the attribute for the next slot stays as it was
    // too.
    if (!SlotUnlockedBetween(previousLevel, newLevel)) return;
    const std::vector<tarnwick::TWMachineVO*> next =
        tarnwick::TWMachineManager::GetInstance()->GetNextSetMachineUnlockAtLevel(newLevel);
    // The list may be empty at the highest levels and its first entry may be null, and in both
    // cases the attribute keeps its last value.
    if (!next.empty() && next.front())
        tarnwick::TWPlatformSDKManager::GetInstance()->SetUserAttributeNextSlotToBeUnlocked(next.front()->displayName);
    // Comes after the attribute on purpose of order: the gold parlor and a running tournament hold
    // back the popup alone.
    if (getIsGoldParlorActive() || tarnwick::TWGame::GetTournamentManager()->getIsTournamentActiveForMachineName())
        return;
    tarnwick::TWPopupManager::GetInstance()->AddPopup(
        MakeRef<tarnwick::TWMachineUnlockPopup>(previousLevel, newLevel, "MachineUnlockFontConfig.json").Get(), false);
}

// Tells the running game its new balance. The amount comes from the record and not from the
// purchase, so the coins must be booked before this call if the game is to show them. With no
// active machine there is no one to tell.
void WLGameDelegate::HandlePurchaseSuccess(EngineDictionary* /*purchase*/) {
    if (const tarnwick::TWMachineVO* machine = getActiveMachine())
        dorodavir::SpinGameManager::GetInstance()->PostCoinUpdateToTWMachines(
            PlayerRecord().GetPrimaryCurrency(), machine->name, PlayerService().GetUserIdWithPrefix());
}
// Opens the cart as a popup or as a screen and returns whether there was one to open. The popup
// path returns true without checking, as the popup is created by LoadPopup and not here.
bool WLGameDelegate::LoadSaleCart(tarnwick::TWSalesVO* sale, Text /*source*/, bool asScreen) {
    if (!sale) return false;
    // A sale of type Gem asks for PurchaseCartGem, so a new type needs a popup known under exactly
    // that name.
    const std::string name = "PurchaseCart" + sale->type;
    // Has to be set before the cart is created, because both paths below pass null parameters and
    // so carry no sale. The second value is true for a popup and false for a screen.
    activeCartToLoad = ActiveSaleData{sale, !asScreen};
    if (!asScreen) {
        tarnwick::TWGame::GetInstance()->LoadPopup(name, false, false, nullptr);
        return true;
    }
    // A sale of a kind that no factory knows has no cart to show.
    const Ref<tarnwick::TWPopupScreen> cart = CreatePopupObject(name, nullptr);
    if (!cart) return false;
    velisto::VLSScreenManager::GetInstance()->AddScreen(cart.Get());
    return true;
}
namespace {

/// The pack's own name, or that of the sale that offered it.
std::string CancelledPackLabel(const tarnwick::TWCoinPackageVO& pack) {
    const EngineDictionary* sales = tarnwick::TWInAppManager::GetInstance()->getSaleVOs();
    if (const auto* sale = tree::Object<tarnwick::TWSaleVO>(sales, pack.id)) return sale->analyticsName;
    return pack.analyticsName;
}

void ReportPurchaseFeedback(EngineDictionary* params, const char* mood) {
    // The question closes even when the parameters hold no pack, since only the report needs one.
    velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification("FeedbackQuestionPopup::ClosePopup");
    const auto* pack = tree::Object<tarnwick::TWCoinPackageVO>(params, "currentInAppVO");
    if (!pack) return;
    // A purchase begun from shop with the label pack5 is reported as open_from_shop|pack5.
    tarnwick::ReportPlayerAction("having_trouble", mood,
                                 "open_from_" + pack->purchaseInitiatedFrom + "|" + CancelledPackLabel(*pack));
}

} // namespace

void WLGameDelegate::PurchaseCancelledFeedbackHappyBtnPressed(EngineDictionary* params) {
    ReportPurchaseFeedback(params, "happy");
}

void WLGameDelegate::PurchaseCancelledFeedbackSadBtnPressed(EngineDictionary* params) {
    ReportPurchaseFeedback(params, "sad");
    // The parameters go on to the follow-up popup, which only the sad answer opens. The happy
    // answer ends with its report.
    tarnwick::TWGame::GetInstance()->LoadPopup("PurchaseCancelledFeedback", true, true, params);
}

void WLGameDelegate::CloseFeedbackThanksPopup() {
    velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification("FeedbackThanksPopup::ClosePopup");
}

namespace {

// Must equal the source that the collecting widget passes to CollectRewardNotifyAll, or the report
// and the clearing of the flag are skipped.
constexpr char kForceUpdateRewardSource[] = "ForceUpdateRewardCollectionWidget";
constexpr char kForceUpdateRewardKey[] = "FORCE_UPDATE_REWARD_AVAILABLE";

} // namespace

void WLGameDelegate::CollectRewardNotifyAll(Text rewardType, Text source, std::int64_t amount,
                                            tarnwick::RewardCollectionState state) {
    // Any other type of reward leaves at once, so it is neither credited, reported nor cleared
    // here.
    if (rewardType != "COINS") return;
    tarnwick::TWCasinoManager& casino = *tarnwick::TWCasinoManager::GetInstance();
    // The state tells how much is left to do. Default only adds the amount to the display,
    // ForceUpdate books it in the record and saves at once, and AlreadyCredited adds nothing and
    // just refreshes the HUD. Mixing them up would pay a reward twice or not at all.
    switch (state) {
    case tarnwick::RewardCollectionState::Default: casino.AddPrimaryCurrencyForDisplay(amount); break;
    case tarnwick::RewardCollectionState::ForceUpdate:
        casino.AddPrimaryCurrency(amount);
        PlayerService().SaveOffsetUserData();
        break;
    case tarnwick::RewardCollectionState::AlreadyCredited:
        if (auto* hud = GenericHud()) hud->RefreshHUD(true);
        break;
    }
    // The source decides this part, not the state. It runs after the switch, so the report carries
    // the new balance: 1,000 coins and a booked reward of 500 are reported as 500 and 1,500.
    if (source != kForceUpdateRewardSource) return;
    const WLUserData& record = PlayerRecord();
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackEconomySource(
        tarnwick::SourceType::Free, "coins", "force_update_reward", "onetime_bonus", "", std::to_string(amount),
        std::to_string(record.GetPrimaryCurrency()), std::to_string(record.GetXp()),
        std::to_string(record.GetSecondaryCurrency()), tarnwick::TrackingTarget::All);
    // Cleared once the reward has been handled and written out directly, so that the flag does not
    // linger as available.
    velisto::UserDefaults().setBool(false, kForceUpdateRewardKey);
    velisto::UserDefaults().synchronize();
}
// Gives the positions in the fixed order primary, secondary, tertiary. A currency that the HUD
// does not show gets 0, 0, which keeps the indexes in step. Without a HUD the list is empty, so
// check its size before indexing.
std::vector<EnginePoint> WLGameDelegate::GetHudPositions() {
    const auto* hud = GenericHud();
    if (!hud) return {};
    const std::map<std::string, EnginePoint> places = hud->GetHUDCurrencyPos();
    std::vector<EnginePoint> positions;
    for (const char* currency : {"primary", "secondary", "tertiary"}) {
        const auto found = places.find(currency);
        positions.push_back(found != places.end() ? found->second : EnginePoint{0, 0});
    }
    return positions;
}
/// Pays the weekly prize once, whether the player taps or the popup times out first. Once its claim has settled with
/// the player's record, the balance shown is the server's already, with the prize in it if it was paid.
void WLGameDelegate::CloseLeaderboardWeeklyReward(EngineObject* sender) {
    // The cast gives null for a null sender and for one that is not a button, so a call without a
    // tap is fine. A tapped button is disabled against a second tap.
    if (auto* button = dynamic_cast<tarnwick::TWButton*>(sender)) button->DisableButton();
    if (canLeaderBoardRewardCollect) {
        // Cleared before the prize is counted, so any later call skips the payment and only closes
        // the popup.
        canLeaderBoardRewardCollect = false;
        if (auto* hud = GenericHud()) hud->RefreshHUD(true);
        if (tarnwick::TWRewardingSystem* rewards = tarnwick::TWGame::GetRewardingSystem()) {
            // The rewarding system gets the data of the reward along with its amount. Without that
            // system the amount alone is added to the display.
            rewards->CountForDisplay(pendingWeeklyRewardData, pendingWeeklyReward);
        } else {
            tarnwick::TWCasinoManager::GetInstance()->AddPrimaryCurrencyForDisplay(pendingWeeklyReward);
        }
        pendingWeeklyRewardData = nullptr;
    }
    // Sent whether or not a prize was due, so the popup closes on every call.
    velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification(
        "TWLeaderboardCongratulationsPopup::ClosePopup");
}

void WLGameDelegate::LoadNavigationRules() {
    // Builds the navigation data from its configuration sheet, with each node filed under its key
    // field.
    SetNavData(GameData().GetVODictionary<NavigationNode>(NavigationNode::kSheet, NavigationNode::kKeyField));
}

} // namespace whitelabel
