#pragma once

#include "display/sprites/VLSDrawable.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class EngineDictionary;

namespace velisto {
class TWSplashScreenWidgetModel;
class TWWidgetView;
class VLSGameScreen;
class VLSTimer;
} // namespace velisto

namespace tarnwick {

class TWGameLoader;
class TWMachineVO;
class TWPopupScreen;
class TWUserData;

/// Tells the delegate which flow a collected reward came from.
enum class RewardCollectionState {
    /// The server has counted the coins, and the record has not.
    Default = 0,
    /// Nobody has counted them yet.
    ForceUpdate = 1,
    /// Both have.
    AlreadyCredited = 2,
};

/// Everything that the game singleton asks of the app: its factories, its loading hooks and its reactions to buttons,
/// bonuses and purchases. It also remembers where the player is.
class TWGameDelegate : public virtual CallbackTarget {
public:
    /// The HUD's back button, by which the player leaves a machine or a room; tapping it is also the way out for
    /// anything that ends a game on the player's behalf.
    static constexpr const char* kBackButton = "BackButton";

    // Factories. Those that take a name give null for one that they do not know.

    virtual std::string UserIDPrefix() = 0;
    virtual Ref<TWUserData> CreateUserObject() = 0;
    virtual std::unique_ptr<TWGameLoader> CreateLoadingFlow();
    virtual velisto::Owned<velisto::TWWidgetView> CreateLoadingWidget();
    virtual velisto::Owned<velisto::TWWidgetView> CreateFbLoginWidget();
    /// The view comes initialised with its model.
    virtual velisto::Owned<velisto::TWWidgetView> CreateWidgetView(const std::string& name) = 0;
    virtual Ref<velisto::VLSGameScreen> CreateScreenObject(const std::string& name) = 0;
    virtual Ref<TWPopupScreen> CreatePopupObject(const std::string& name, EngineDictionary* params) = 0;
    virtual EngineDictionary* CreateVODictionary(const std::string& sheet) = 0;
    virtual EngineDictionary* GetCustomLobbyData(const std::string& /*name*/) { return nullptr; }

    // Loading.

    virtual void AddCustomSplashes(velisto::TWSplashScreenWidgetModel*) {}
    virtual void LoadingReinitiated() {}
    virtual void InitiliazeSDKs() {}
    virtual void InitiliazeGame() = 0;
    /// Loading waits until `CustomAssetFetchCompleted` is called.
    virtual void StartCustomAssetFetch() { CustomAssetFetchCompleted(); }
    void CustomAssetFetchCompleted();
    virtual void FacebookLoginWithoutReloadSuccess() = 0;
    virtual void SSOSyncingWithoutReloadSuccess() = 0;
    virtual void SSOSyncingWithReloadSuccess() = 0;

    // Screens, events and buttons.

    void RevealingScreen(const std::string& name) { OnRevealingScreen(name); }
    void RevealedScreen(const std::string& name);
    virtual void OnRevealingScreen(const std::string& /*name*/) {}
    virtual void OnRevealedScreen(const std::string& /*name*/) {}
    virtual void HandleEvent(const std::string& /*name*/) {}
    virtual void HandleGameLayerOnUpdate() {}
    virtual void HandleSupportLinkAction() = 0;
    virtual void HandleHudButtons(const std::string& name) = 0;
    virtual void HandleMainLobbyButton(const std::string& /*name*/) {}
    virtual std::vector<EnginePoint> GetHudPositions() = 0;
    virtual void XPBarUpdatedToNewLevel() = 0;
    /// The word of unlock bits that holds this machine's.
    virtual std::int64_t GetMachineUnlockValueFor(int unlockIndex) = 0;

    /// Touches are blocked from a show until the next hide; a tag with no spinner shown hides nothing.
    void ShowLoadSpinner(const std::string& tag);
    void HideLoadSpinner(const std::string& tag);
    virtual void OnShowLoadSpinner(const std::string& tag);
    virtual void OnHideLoadSpinner(const std::string& tag);

    /// Does nothing while the music is switched off.
    void BackgroundMusicFadeInOut(float targetVolume, int frames);

    // Purchases and rewards.

    virtual void HandlePurchaseSuccess(EngineDictionary* purchase) = 0;
    /// Reports the power-up balances of a purchase reply and returns their text; without any, returns the tag.
    std::string GeneratePowerupAnalyticsData(const std::string& tag, EngineDictionary* reply);
    virtual std::string GetPowerupAnalyticsData(const std::string& tag, EngineDictionary* powerUps);
    virtual bool IsWelcomeBonusAwarded() = 0;
    virtual void ShowWelcomePopup() {}
    virtual void WelcomeBonusCollected(long coins, long secondary, long tertiary, bool alreadyCredited,
                                       const std::string& source, long sourceAmount, bool reportSource);
    /// Whether it opened the reward popup for a social sign-in.
    virtual bool ShowRewardPopup(bool overlay) = 0;
    virtual void CollectCoinsFrom(EnginePoint position) = 0;
    virtual void CollectRewardNotifyAll(const std::string& rewardType, const std::string& source, std::int64_t amount,
                                        RewardCollectionState state) = 0;

    // Games whose provider books the coins on the server.

    virtual void UpdateUserBlobWithAristocratData(EngineObject* reply) = 0;
    virtual bool StopAllFunctionforQuickExit() = 0;
    virtual void QuickStopUserDataCallback(EngineObject* reply) = 0;
    virtual void StartTimersForAristocrat() = 0;
    virtual bool StopTimersForAristocrat() = 0;
    virtual void PollServerHeartbeatForAristocrat() = 0;
    virtual void ResetLastUserBetForceFully() = 0;
    virtual void DelayedNotifyResultToCasino() = 0;

    /// Null when no machine is open.
    TWMachineVO* getActiveMachine() const { return activeMachine; }
    void setActiveMachine(TWMachineVO* machine);
    velisto::VLSTimer* getUserDataUpdateTimer() const { return userDataUpdateTimer; }
    void setUserDataUpdateTimer(velisto::VLSTimer* timer);
    const std::string& getActiveLobbyNameForAnalytics() const { return activeLobbyNameForAnalytics; }
    void setActiveLobbyNameForAnalytics(const std::string& value) { activeLobbyNameForAnalytics = value; }
    const std::string& getActiveScreenName() const { return activeScreenName; }
    void setActiveScreenName(const std::string& value) { activeScreenName = value; }
    const std::string& getActiveLobbyName() const { return activeLobbyName; }
    void setActiveLobbyName(const std::string& value) { activeLobbyName = value; }
    bool getIsGoldParlorActive() const { return isGoldParlorActive; }
    void setIsGoldParlorActive(bool value) { isGoldParlorActive = value; }
    bool getIsLoyaltymallActive() const { return isLoyaltymallActive; }
    void setIsLoyaltymallActive(bool value) { isLoyaltymallActive = value; }
    bool getIsMainLobbyAnimationComplete() const { return isMainLobbyAnimationComplete; }
    void setIsMainLobbyAnimationComplete(bool value) { isMainLobbyAnimationComplete = value; }
    int getAristocratSinkCount() const { return aristocratSinkCount; }
    void setAristocratSinkCount(int value) { aristocratSinkCount = value; }
    std::int64_t getAristocratSink() const { return aristocratSink; }
    void setAristocratSink(std::int64_t value) { aristocratSink = value; }
    bool getAristocratFirstSinkRecorded() const { return aristocratFirstSinkRecorded; }
    void setAristocratFirstSinkRecorded(bool value) { aristocratFirstSinkRecorded = value; }
    /// A social sign-in was started from the free-coins widget, and has not completed yet.
    bool getIsSignInFromFreeCoins() const { return isSignInFromFreeCoins; }
    void setIsSignInFromFreeCoins(bool value) { isSignInFromFreeCoins = value; }

private:
    void UpdateBackgroundMusicFadeInOut(double volume);

    Ref<TWMachineVO> activeMachine;
    Ref<velisto::VLSTimer> userDataUpdateTimer;
    std::string activeLobbyNameForAnalytics;
    std::string activeScreenName;
    std::string activeLobbyName;
    bool isGoldParlorActive = false;
    bool isLoyaltymallActive = false;
    bool isMainLobbyAnimationComplete = false;
    int aristocratSinkCount = 0;
    std::int64_t aristocratSink = 0;
    bool aristocratFirstSinkRecorded = false;
    bool isSignInFromFreeCoins = false;
    /// The tags of the spinners shown and not yet hidden, once for each time shown.
    std::multiset<std::string> shownSpinners;
};

} // namespace tarnwick
