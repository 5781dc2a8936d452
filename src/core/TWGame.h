#pragma once

#include "core/TWGameDelegate.h"
#include "core/TWMachineCategory.h"

#include <memory>
#include <string>

class EngineString;

namespace velisto {
class VLSGameLayerUpdateDelagate;
}

namespace tarnwick {

class TournamentManager;
class TWDailyChallengeManager;
class TWDelegateManager;
class TWGameDataManager;
class TWGiftingSystem;
class TWLeaderboardManager;
class TWMobileDefaultsVO;
class TWPopupTextsManager;
class TWRewardingSystem;
class TWSideMenuManager;
class TWUserDataManager;
struct TWGameState;

enum class APP_LAUNCH_STATES { Normal = 0, PushNotification = 1, Link = 2 };

/// The game singleton. It holds the app's delegate, the player record and the central managers, starts and restarts
/// loading, opens screens and popups by name and dispatches the game's events. Main loop only.
class TWGame : public EngineObject {
public:
    static constexpr int kDevelopmentMode = 1;

    /// The user defaults behind the four sound properties.
    static constexpr const char* kMusicKey = "AudioMusic";
    static constexpr const char* kEffectsKey = "AudioEffects";
    static constexpr const char* kVoiceCalloutKey = "StatusVoiceCallout";
    static constexpr const char* kDaubKey = "StatusDaub";

    static TWGame* GetInstance();
    /// Drops the game with its managers and the state of its loading; the next `GetInstance` is a game not yet
    /// launched, which `SetDelegate` builds again.
    static void DestroyInstance();
    /// Installs the delegate, which is not owned, and builds the managers. Until then the getters below give null.
    static void SetDelegate(TWGameDelegate* delegate);

    static TWGameDelegate* GetTWGameDelegate();
    static TWUserDataManager* GetUserDataManager();
    static TWGameDataManager* GetGameDataManager();
    static TWDelegateManager* GetDelegateManager();
    static TWGameLoader* GetGameLoader();
    static TWRewardingSystem* GetRewardingSystem();
    static TWGiftingSystem* GetGiftingSystem();
    static TWPopupTextsManager* GetPopupTextsManager();

    // Every reload replaces these five: ask again rather than keep one.
    static TWUserData* GetUserData();
    static TWSideMenuManager* GetSideMenuManager();
    static TWDailyChallengeManager* GetDailyChallengeManager();
    static TWLeaderboardManager* GetLeaderboardManager();
    static TournamentManager* GetTournamentManager();

    /// Null when the delegate, or the record, is not a `T`.
    template <class T>
    static T* GetCustomeGameDelegate() {
        return dynamic_cast<T*>(GetTWGameDelegate());
    }
    template <class T>
    static T* GetCustomeUserData() {
        return dynamic_cast<T*>(GetUserDataObject());
    }

    static TWMobileDefaultsVO* GetMobileDefaults();
    /// Not owned.
    static void SetMobileDefaults(TWMobileDefaultsVO* defaults);
    static int GetDeploymentMode();
    static std::string GenerateAssetURL(const std::string& name);
    static std::string GenerateServiceURL(const std::string& name);

    /// The launch function: starts the SDKs and the first loading.
    void Initialize();
    /// A reload makes a new player record and new session managers; `socialWithoutReload` leaves the screens up.
    void InitiateLoading(bool reload, bool socialWithoutReload);
    /// Asks for `ReloadGame` at the next delivery of notifications.
    void InitiateReLoading();
    void ReloadGame();
    /// Every loading step is done.
    void InitiliazeGame();
    /// The loading bar is full: opens the daily bonus or the main lobby, once per loading.
    void LoadingAnimationCompleted();
    /// Whether that will be the daily bonus. A player of the first day must have had the welcome bonus.
    bool IsDailyBonusNext() const;
    /// Restarts the loading steps that gave up.
    void ReTriggerFailedServices();
    /// Wipes the player's identity and files from the device. What follows is up to the caller.
    void DeleteAccount();

    /// Acts on the few events that concern the core, and hands the rest to the delegate.
    void HandleEvent(const std::string& name);
    void PerformAppLaunchTasks();
    void PurchaseSuccess(EngineDictionary* purchase);

    /// Replaces the screens with the delegate's screen of that name; false when it has none.
    bool LoadScreen(const std::string& name, bool fade);
    /// An overlay popup shows at once, any other waits its turn. An unknown name, or null, opens nothing.
    void LoadPopup(const std::string& name, bool overlay = false, bool viaNotification = false,
                   EngineDictionary* params = nullptr);
    void LoadPopup(TWPopupScreen* popup, bool overlay, bool viaNotification);
    /// Closes the placeholder that holds popups back during a feature reveal.
    void CloseDummyPopup();
    void HTMLGameLoadingCompleted() {}

    /// What the root layer calls; it leads to `OnUpdate`.
    static velisto::VLSGameLayerUpdateDelagate* GetUpdateDelegate();
    /// Once a frame.
    void OnUpdate();
    void NotifyTWPopupOpened();
    void NotifyTWPopupClosed();

    /// Reads the sound settings and sets the engine's volumes from them.
    void ResetSoundandMusic();
    void LoadLobbySoundConfig(const std::string& file, const std::string& path);
    void PlayLobbySound(const std::string& name, float volume = 1);
    void StopLobbySound();

    bool getLobbyIdleAfterLoading() const { return lobbyIdleAfterLoading; }
    void UpdateLobbyIdleAfterLoading() { lobbyIdleAfterLoading = true; }
    const std::string& getCurrentScreen() const { return currentScreen; }
    void setCurrentScreen(const std::string& value) { currentScreen = value; }
    TWMachineCategory getCurrentMachineType() const { return currentMachineType; }
    void setCurrentMachineType(TWMachineCategory value) { currentMachineType = value; }
    const std::string& getCurrentMachineSubType() const { return currentMachineSubType; }
    void setCurrentMachineSubType(const std::string& value) { currentMachineSubType = value; }
    const std::string& getIPAddress() const { return ipAddress; }
    void setIPAddress(const std::string& value) { ipAddress = value; }
    bool getGameLoadingCompleted() const { return gameLoadingCompleted; }
    void setGameLoadingCompleted(bool value) { gameLoadingCompleted = value; }
    APP_LAUNCH_STATES getAppLaunchState() const { return appLaunchState; }
    void setAppLaunchState(APP_LAUNCH_STATES value) { appLaunchState = value; }
    bool getDeviceBackupFeatureEnabled() const { return deviceBackupFeatureEnabled; }
    void setDeviceBackupFeatureEnabled(bool value) { deviceBackupFeatureEnabled = value; }
    bool getLoadLobbyDirectly() const { return loadLobbyDirectly; }
    void setLoadLobbyDirectly(bool value) { loadLobbyDirectly = value; }
    bool getIsReadyToReload() const { return isReadyToReload; }
    void setIsReadyToReload(bool value) { isReadyToReload = value; }
    bool getStatusMusic() const { return statusMusic; }
    void setStatusMusic(bool value) { statusMusic = value; }
    bool getStatusEffects() const { return statusEffects; }
    void setStatusEffects(bool value) { statusEffects = value; }
    bool getStatusVoiceCallout() const { return statusVoiceCallout; }
    void setStatusVoiceCallout(bool value) { statusVoiceCallout = value; }
    bool getStatusDaub() const { return statusDaub; }
    void setStatusDaub(bool value) { statusDaub = value; }
    const std::string& getFbSyncMachineName() const { return fbSyncMachineName; }
    void setFbSyncMachineName(const std::string& value) { fbSyncMachineName = value; }
    const std::string& getFbSyncPopupName() const { return fbSyncPopupName; }
    void setFbSyncPopupName(const std::string& value) { fbSyncPopupName = value; }
    bool getFbSyncingSession() const { return fbSyncingSession; }
    void setFbSyncingSession(bool value) { fbSyncingSession = value; }
    bool getJackpotTutorialEnabled() const { return jackpotTutorialEnabled; }
    void setJackpotTutorialEnabled(bool value) { jackpotTutorialEnabled = value; }
    bool getFeatureRevealInProgress() const { return featureRevealInProgress; }
    void setFeatureRevealInProgress(bool value) { featureRevealInProgress = value; }
    bool getAndroidAdvertiserIDGenerated() const { return androidAdvertiserIDGenerated; }
    void setAndroidAdvertiserIDGenerated(bool value) { androidAdvertiserIDGenerated = value; }

private:
    TWGame();
    ~TWGame() override;

    static CallbackTarget* GetUserDataObject();

    void Init();
    void ObserveNotifications();
    void InitializeSDKs();
    void CreatePlayerRecord();
    void CreateSessionManagers();
    void ResetSession(bool keepScreens);
    void FailedServicesCalls(EngineString* stepKey);
    void TellLoadingStalled();
    void RaiseCurtain(const std::string& event);

    void UserAcquisitionChanged();
    void UserAcquisitionUpdated();
    void AppLaunchWithOpenURL();
    void AppLaunchWithFbOpenURL();
    void AppLaunchWithPushNotification();
    void SetIpAddress(EngineString* address);
    void FBLoggedIn();
    void FBSessionExpired();
    void RefreshGameOnNewSession();
    void NetworkIsNotAvailable();
    void NetworkIsAvailable();
    void ExitedFromLoyaltyMall();
    void UpdateXPBar();

    void AddScreen(velisto::VLSGameScreen* screen);
    void AddPopup(TWPopupScreen* popup);
    void ScreenRevealing();
    void ScreenRevealed();
    void ScreenRemoved();
    void HUDButtonsDisabled();
    void HUDButtonsEnabled();

    std::unique_ptr<TWGameState> state;
    bool lobbyIdleAfterLoading = false;
    std::string currentScreen;
    TWMachineCategory currentMachineType = TWMachineCategory::None;
    std::string currentMachineSubType;
    std::string ipAddress;
    bool gameLoadingCompleted = false;
    APP_LAUNCH_STATES appLaunchState = APP_LAUNCH_STATES::Normal;
    bool deviceBackupFeatureEnabled = true;
    bool loadLobbyDirectly = false;
    bool isReadyToReload = true;
    bool statusMusic = false;
    bool statusEffects = false;
    bool statusVoiceCallout = false;
    bool statusDaub = false;
    std::string fbSyncMachineName;
    std::string fbSyncPopupName;
    bool fbSyncingSession = false;
    bool jackpotTutorialEnabled = false;
    bool featureRevealInProgress = false;
    bool androidAdvertiserIDGenerated = false;
};

} // namespace tarnwick
