/*
 * Creates the game singleton and the managers that other code reaches through its static getters.
 * `SetDelegate` stores the delegate and runs `Init`, which registers the observers and builds the
 * managers, the player record and the loading flow; `Initialize` then starts the SDKs and the
 * first loading. Nearly everything lives in one `TWGameState`, which also serves as update and
 * popup notification delegate. The rest wipes an account from the device and applies the sound
 * settings.
 */
#include "core/TWGame.h"

#include "casino/TWCasinoHUD.h"
#include "core/TWGameEvents.h"
#include "core/TWGameState.h"
#include "core/TWNetworkEvents.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/TWDelegateManager.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWMobileDefaultsVO.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/screens/VLSLoadingScreen.h"
#include "engine/audio/EngineAudio.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/gifting/TWGiftingSystem.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/social/TWFacebookEvents.h"
#include "foundation/Settings.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/PlatformSoundManager.h"
#include "services/device/TWGenericUtils.h"
#include "services/device/TWGenericUtilsEvents.h"
#include "store/purchases/InAppHelper.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/TWSalesManager.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/popups/TWPopupTextsManager.h"

namespace tarnwick {

using namespace velisto;

namespace {

// Counted in frames, not time: 600 frames last ten seconds at 60 frames a second and twenty at 30.
constexpr int kFramesUntilFirstIdlePoll = 600;

// Translates the device platform into the analytics enum. Whatever is neither iOS nor Amazon
// counts as Android.
PlatForm StorePlatform() {
    switch (TWGenericUtils::GetApplicationPlatform()) {
    case kPlatformIOS: return PlatForm::IOS;
    case kPlatformAmazon: return PlatForm::Amazon;
    default: return PlatForm::Android;
    }
}

// The `Ref` is allocated once and never deleted, so no static destructor tears the game down at
// process exit. `DestroyInstance` merely empties it, which lets `GetInstance` fill it again.
Ref<TWGame>& GameInstance() {
    static auto* instance = new Ref<TWGame>;
    return *instance;
}

} // namespace

TWGame::TWGame() : state(std::make_unique<TWGameState>()) {}

// Defined here because destroying the `unique_ptr` needs the complete `TWGameState`, which the
// header only declares.
TWGame::~TWGame() = default;

TWGame* TWGame::GetInstance() {
    Ref<TWGame>& instance = GameInstance();
    // The instance is stored before any manager is built, as construction only makes an empty
    // state. Code that runs inside `Init` can therefore call the static getters without creating a
    // second game.
    if (!instance) instance = Ref<TWGame>::Adopt(new TWGame);
    return instance;
}

void TWGame::DestroyInstance() { GameInstance() = nullptr; }

// The delegate must be stored first, since `Init` asks it for the id prefix, the player record and
// the loading flow. Null is not allowed here. Each call runs the whole of `Init` again, observers
// included.
void TWGame::SetDelegate(TWGameDelegate* delegate) {
    GetInstance()->state->delegate = delegate;
    GetInstance()->Init();
}

// These getters go through `GetInstance`, so even a mere query creates the game if there is none.
TWGameDelegate* TWGame::GetTWGameDelegate() { return GetInstance()->state->delegate; }
TWUserDataManager* TWGame::GetUserDataManager() { return GetInstance()->state->userDataManager; }
TWGameDataManager* TWGame::GetGameDataManager() { return GetInstance()->state->gameDataManager; }
TWDelegateManager* TWGame::GetDelegateManager() { return GetInstance()->state->delegateManager.get(); }
TWGameLoader* TWGame::GetGameLoader() { return GetInstance()->state->loader.get(); }
TWRewardingSystem* TWGame::GetRewardingSystem() { return GetInstance()->state->rewarding; }
TWGiftingSystem* TWGame::GetGiftingSystem() { return GetInstance()->state->gifting; }
TWPopupTextsManager* TWGame::GetPopupTextsManager() { return GetInstance()->state->popupTexts; }
TWUserData* TWGame::GetUserData() { return GetInstance()->state->record; }
// Hands the record out as its base type, so that the cast template in the header needs no full
// definition of `TWUserData`.
CallbackTarget* TWGame::GetUserDataObject() { return GetUserData(); }
TWSideMenuManager* TWGame::GetSideMenuManager() { return GetInstance()->state->sideMenu.get(); }
TWDailyChallengeManager* TWGame::GetDailyChallengeManager() { return GetInstance()->state->dailyChallenges; }
TWLeaderboardManager* TWGame::GetLeaderboardManager() { return GetInstance()->state->leaderboard; }
TournamentManager* TWGame::GetTournamentManager() { return GetInstance()->state->tournaments; }
TWMobileDefaultsVO* TWGame::GetMobileDefaults() { return GetInstance()->state->mobileDefaults; }
void TWGame::SetMobileDefaults(TWMobileDefaultsVO* defaults) { GetInstance()->state->mobileDefaults = defaults; }
int TWGame::GetDeploymentMode() { return GetInstance()->state->deploymentMode; }
// The state object itself is the update delegate. The pointer is not owning, so it is good only
// while the game exists.
VLSGameLayerUpdateDelagate* TWGame::GetUpdateDelegate() { return GetInstance()->state.get(); }

// No slash is added after the CDN base, so the configured value must end in one: "cdn/" and
// "a.png" give "cdn/assets/a.png". `GenerateServiceURL` differs in adding its own, so "gw" and
// "login" give "gw/login".
std::string TWGame::GenerateAssetURL(const std::string& name) {
    return GetGameDataManager()->GetConfig().cdnURL + "assets/" + name;
}

std::string TWGame::GenerateServiceURL(const std::string& name) {
    return GetGameDataManager()->GetConfig().gatewayURL + "/" + name;
}

void TWGame::Init() {
    TWGenericUtils::GetInstance();
    ObserveNotifications();
    TWPopupManager::GetInstance()->SetNotificationDelegate(state.get());
    TarnwickAnalyticsManager::GetInstance()->SetVersion(TWGenericUtils::GetVersionName());
    state->deploymentMode = kDevelopmentMode;

    // Must exist before `CreatePlayerRecord`, which hands the new record to this manager.
    state->userDataManager = MakeRef<TWUserDataManager>();
    state->gameDataManager = MakeRef<TWGameDataManager>();
    state->delegateManager = std::make_shared<TWDelegateManager>();
    CreatePlayerRecord();
    // The id steps run once the record is installed, so the manager already has a user object when
    // they are called.
    state->userDataManager->UpdateUserIDFromBackup();
    state->userDataManager->setPreFix(state->delegate->UserIDPrefix());
    state->userDataManager->setFBSecretKey(GetSettings().socialAppSecret);

    // Of this group, `CreateSessionManagers` later replaces all but `popupTexts`, which stays for
    // the life of the game.
    state->dailyChallenges = MakeRef<TWDailyChallengeManager>();
    state->popupTexts = MakeRef<TWPopupTextsManager>();
    state->leaderboard = MakeRef<TWLeaderboardManager>();
    state->tournaments = MakeRef<TournamentManager>();
    state->sideMenu = std::make_shared<TWSideMenuManager>();

    // Package name and address are set before the delegate creates the loading flow, so requests
    // from that flow find them. The app id and version follow in `Initialize`.
    JSONRPCClient::SetPackageName(TWGenericUtils::GetPackageId());
    JSONRPCClient::SetURL(GetSettings().playerServiceUrl);
    state->loader = state->delegate->CreateLoadingFlow();
    state->rewarding = MakeRef<TWRewardingSystem>();
    state->gifting = MakeRef<TWGiftingSystem>();
}

void TWGame::ObserveNotifications() {
    // Handlers take different arguments, so a post must carry the object its handler declares: a
    // string for `SetIpAddress`, a screen for `AddScreen`, a popup for `AddPopup`. Login success
    // and login failure share `FBLoggedIn`, which takes no argument and so is not told by the call
    // which of them happened.
    const std::pair<const char*, Callback> observers[] = {
        {"ADJ_ATRIBUTION_CHANGED", {this, &TWGame::UserAcquisitionChanged}},
        {"ADJ_ATRIBUTION_UPDATE", {this, &TWGame::UserAcquisitionUpdated}},
        {kGameLaunchWithURLSchemeEvent, {this, &TWGame::AppLaunchWithOpenURL}},
        {kGameLaunchWithFBURLSchemeEvent, {this, &TWGame::AppLaunchWithFbOpenURL}},
        {kTWGameLaunchWithPushNotification, {this, &TWGame::AppLaunchWithPushNotification}},
        {kCurrentIPNotification, {this, &TWGame::SetIpAddress}},
        {TWFacebookEvents::FBSessionLoginSuccess(), {this, &TWGame::FBLoggedIn}},
        {TWFacebookEvents::FBSessionLoginFail(), {this, &TWGame::FBLoggedIn}},
        {TWFacebookEvents::FBSessionExpired(), {this, &TWGame::FBSessionExpired}},
        {kNewActiveSessionNotification, {this, &TWGame::RefreshGameOnNewSession}},
        {TWSequenceController::kRetryCountExceeded, {this, &TWGame::FailedServicesCalls}},
        {TWNetworkEvents::NetworkConnectionLost(), {this, &TWGame::NetworkIsNotAvailable}},
        {TWNetworkEvents::NetworkConnectionGain(), {this, &TWGame::NetworkIsAvailable}},
        {TWGameState::kAddScreen, {this, &TWGame::AddScreen}},
        {TWGameState::kAddPopup, {this, &TWGame::AddPopup}},
        {TWGameEvents::ReloadGame, {this, &TWGame::ReloadGame}},
        {VLSLoadingScreen::kScreenRevealing, {this, &TWGame::ScreenRevealing}},
        {VLSLoadingScreen::kScreenRevealed, {this, &TWGame::ScreenRevealed}},
        {VLSLoadingScreen::kScreenRemoved, {this, &TWGame::ScreenRemoved}},
        {TWCasinoHUD::DisabledAllButtons, {this, &TWGame::HUDButtonsDisabled}},
        {TWCasinoHUD::EnabledAllButtons, {this, &TWGame::HUDButtonsEnabled}},
        {kTWLoyaltyMallExittedNotification, {this, &TWGame::ExitedFromLoyaltyMall}},
        {TWGameEvents::ExitSurfacing, {this, &TWGame::CloseDummyPopup}},
        {kTWAndroidXPBarUpdatedToNewLevel, {this, &TWGame::UpdateXPBar}},
    };
    for (const auto& [name, observer] : observers)
        VLSNotificationCenter::sharedNotificationCenter()->addObserver(observer, name);
}

void TWGame::CreatePlayerRecord() {
    // The manager lets go of the old record before the game does, so it is not left pointing at it
    // while the delegate makes the new one.
    state->userDataManager->setTWUserObject(nullptr);
    state->record = nullptr;
    state->record = state->delegate->CreateUserObject();
    state->userDataManager->setTWUserObject(state->record);
}

// A reload replaces these in its own order. Each old manager goes before its successor comes, as both may register
// under the same names.
void TWGame::CreateSessionManagers() {
    // The separate null assignment is needed: in a single assignment the right-hand side would
    // build the new manager while the old one was still held.
    state->dailyChallenges = nullptr;
    state->dailyChallenges = MakeRef<TWDailyChallengeManager>();
    state->tournaments = nullptr;
    state->tournaments = MakeRef<TournamentManager>();
    state->leaderboard = nullptr;
    state->leaderboard = MakeRef<TWLeaderboardManager>();
    // This destroys the old menu manager only if nobody else shares it, so a kept `shared_ptr`
    // would let both exist at once.
    state->sideMenu = nullptr;
    state->sideMenu = std::make_shared<TWSideMenuManager>();
}

void TWGame::Initialize() {
    // Restarts the countdown in `state`, which is counted in frames.
    state->framesUntilIdlePoll = kFramesUntilFirstIdlePoll;
    ResetSoundandMusic();
    VLSFileSaverAdapter::SetCACertPath();
    InAppHelper::GetInstance();
    TWInAppManager::GetInstance()->Initialize(TWGenericUtils::GetPackageId());
    InitializeSDKs();
    // Comes after `TWInAppManager` has been initialised, because the platform sent with the
    // requests is read from it.
    JSONRPCClient::SetAppIdAndVersion(TWGenericUtils::GetFacebookAppID(), TWGenericUtils::GetBundleVersion(),
                                      TWInAppManager::GetInstance()->getPlatform(), TWGenericUtils::GetOSVersion());
    // Not a reload, so this first loading uses the record and managers that `Init` has just built.
    InitiateLoading(false, false);
}

void TWGame::InitializeSDKs() {
    TarnwickAnalyticsManager& analytics = *TarnwickAnalyticsManager::GetInstance();
    const std::string appId = TWGenericUtils::GetFacebookAppID();
    analytics.InitializeInHouseAnalytics(appId, StorePlatform(), GetSettings().analyticsTrackerUrl);
    analytics.InitializeAdjust(GetSettings().attributionAppToken, AnalyticsSDKMode::Production);
    analytics.InitializeFBAnalytics(appId);
    // The delegate's own SDKs start before the session does, so they are in place when
    // `StartSession` runs.
    state->delegate->InitiliazeSDKs();
    analytics.StartSession();
}

// The order counts: logins and user data go first, then the defaults, then the files, and what has
// to be written anew comes after the deletion that would have removed it.
void TWGame::DeleteAccount() {
    // Both entries are removed, whichever of them the app has been using.
    for (const char* key : {"TW_ID_KEY", "TW_ID_KEY_STAGE"})
        TWSocialLoginAdapter::GetInstance()->DeleteFromKeyChain(key);
    state->userDataManager->RemoveAllLogins(nullptr);
    state->userDataManager->DeleteUserData();
    VLSUserDefaults::resetStandardUserDefaults();
    // With the stored choices gone, each switch falls back to its default of true, and the running
    // engine gets both volumes at 1 without a restart.
    ResetSoundandMusic();

    // Without a documents folder the path would name the root.
    const std::string documents =
        VLSString::getStringByRemovingLastPathComponent(VLSFileSaverAdapter::GetFilePathInDocuments("Assets"));
    // Requires an absolute path longer than the bare root: an empty path, "/" and a relative
    // "docs" are all refused, and then no files are removed.
    if (documents.size() > 1 && documents.front() == '/') VLSFileSaverAdapter::RemoveAllFiles(documents, false);
    // The certificate bundle went with the rest; asking for it copies it back.
    VLSFileSaverAdapter::GetCACertPath();

    // Runs after the files are removed, so whatever it writes is not deleted with them.
    TarnwickAnalyticsManager::GetInstance()->SaveQueData();
    TWSalesManager::Purge();
    TWAssetDownloadManager::Purge();
    // Has to follow the reset of the defaults, which would otherwise discard this entry as well.
    UserDefaults().setString("", "EMAIL_LOGGED_IN");
    UserDefaults().synchronize();
}

// Loads all four switches, but only music and effects reach the engine, as full volume or silence.
// The voice and daub switches are merely stored for those who ask through the getters.
void TWGame::ResetSoundandMusic() {
    statusMusic = UserDefaults().getBool(kMusicKey, true);
    statusEffects = UserDefaults().getBool(kEffectsKey, true);
    statusVoiceCallout = UserDefaults().getBool(kVoiceCalloutKey, true);
    statusDaub = UserDefaults().getBool(kDaubKey, true);
    EngineAudio::Shared().SetEffectsVolume(statusEffects ? 1 : 0);
    EngineAudio::Shared().SetMusicVolume(statusMusic ? 1 : 0);
}

void TWGame::LoadLobbySoundConfig(const std::string& file, const std::string& path) {
    // Created on first use and then kept, so later configurations load into the same sound
    // manager.
    if (!state->lobbySounds) state->lobbySounds = std::make_shared<PlatformSoundManager>();
    state->lobbySounds->LoadSoundConfigFile(file, path);
}

void TWGame::PlayLobbySound(const std::string& name, float volume) {
    // Until a configuration has been loaded there is no sound manager, and the request is dropped
    // silently.
    if (!state->lobbySounds) return;
    state->lobbySounds->PlaySound(name);
    // Must follow `PlaySound`, as it adjusts the sound that is current by then. A volume of 0.5 is
    // applied, while 1 or more leaves the sound as its configuration has it.
    if (volume < 1) state->lobbySounds->UpdateMaxVolumeForCurrentSoundVO(volume);
}

void TWGame::StopLobbySound() {
    if (state->lobbySounds) state->lobbySounds->StopPlayNextBGMSound();
}

} // namespace tarnwick
