#pragma once

#include "core/FeatureDelegates.h"
#include "core/TWGameDelegate.h"
#include "core/TWMachineLoaderDelegate.h"
#include "engine/base/Callback.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/Weak.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velisto {
class TWWidgetModel;
}

namespace tarnwick {
class TWCartButtonController;
class TWCasinoHUD;
class TWCasinoInterface;
} // namespace tarnwick

namespace whitelabel {

/// The sale whose cart is being opened.
struct ActiveSaleData {
    Weak<tarnwick::TWSalesVO> salesVO;
    /// The cart waits in the popup queue, rather than going straight on the screen stack.
    bool isPopup = false;
};

/// The casino's side of everything that the game singleton and the features ask of an app: it builds screens, popups
/// and widgets by name, reacts to game events and buttons, and leads the way out of a machine. An app derives from it
/// and fills in the hooks with "WL" in their names. Main loop only.
class WLGameDelegate : public velisto::TWPlacementDelegateHandler,
                       public tarnwick::TWGameDelegate,
                       public tarnwick::TWLevelUpPopUpDelegate,
                       public velisto::HourlyBonusControllerDelegate,
                       public tarnwick::TWMachineLoaderDelegate,
                       public tarnwick::TWPurchaseCartLoader,
                       public tarnwick::DailyBonusDelegate {
public:
    using Text = const std::string&;

    static constexpr int kAutoSaveFrames = 1200;
    /// The spinner that stands while an outside provider's game is settled.
    static constexpr const char* kProviderExitSpinner = "AristocratExit";

    WLGameDelegate();
    ~WLGameDelegate() override;

    // Start-up and the frame

    std::string UserIDPrefix() override { return "wl_"; }
    Ref<tarnwick::TWUserData> CreateUserObject() override;
    velisto::Owned<velisto::TWWidgetView> CreateLoadingWidget() override;
    EngineDictionary* CreateVODictionary(Text /*sheet*/) override { return nullptr; }
    /// Runs after every loading. An app may replace it as a whole.
    void InitiliazeGame() override;
    void LoadingReinitiated() override;
    void HandleGameLayerOnUpdate() override;

    // Factories. Each asks the app's hook first, and gives null for a name that neither knows.

    Ref<velisto::VLSGameScreen> CreateScreenObject(Text name) override;
    Ref<tarnwick::TWPopupScreen> CreatePopupObject(Text name, EngineDictionary* params) override;
    velisto::Owned<velisto::TWWidgetView> CreateWidgetView(Text id) override;
    std::unique_ptr<velisto::TWWidgetModel> CreateModelForID(Text id);

    virtual Ref<velisto::VLSGameScreen> CreateWLScreenObject(Text name);
    virtual Ref<tarnwick::TWPopupScreen> CreateWLPopupObject(Text name, EngineDictionary* params);
    virtual velisto::Owned<velisto::TWWidgetView> CreateWLWidgetView(Text id);
    virtual std::unique_ptr<velisto::TWWidgetModel> CreateWLWidgetModel(Text id) = 0;

    // Events and buttons

    /// Every event then reaches the app, except a level-up outside a machine or in the lounge.
    void HandleEvent(Text name) override;
    /// "BackButton" is the one way out of every machine.
    void HandleHudButtons(Text name) override;
    void HandleMainLobbyButton(Text name) override;
    void HandleSubLobbyButton(Text name) { HandleWLSubLobbyButton(name); }
    void HandleSupportLinkAction() override;
    virtual bool IsLobbyEnabled(Text /*buttonName*/) { return true; }
    /// The `NavigationNode` records by current screen.
    void SetNavData(EngineDictionary* nodes) { navData = nodes; }

    virtual void HandleWLGameEvent(Text name) = 0;
    // These get the buttons that the casino does not know.
    virtual void HandleWLHudButtons(Text name) = 0;
    virtual void HandleWLMainLobbyButton(Text name) = 0;
    virtual void HandleWLSubLobbyButton(Text name) = 0;

    // Machines

    /// Opens a machine by its id behind a short black screen, once a provider's or a portrait game on show has been
    /// ended and the popup queue emptied.
    void LaunchMachine(Text machineId);
    void ExitGameFromDoDMachine();
    void LoadGoldParlorPopup(Text machineId, bool machineUnlocked) override;
    void SendBingoDataToMachine();
    int GetCurrentLevelFromGame() override;
    std::string GetStoreUrl() override;
    void CheckAndAddMachineUnlockPopup(long previousLevel, long newLevel);
    /// Counts one spin of the active slot in the player's statistics.
    void UpdateSlotMachineSpinStats();
    /// Stores how many gifted spins a machine has left.
    void UpdateFreeSpinCount(int count, Text machineId);
    /// After every wager.
    virtual void RoomActionStarted() = 0;
    virtual void UserLowOnCoins(bool /*flag*/, std::int64_t /*amount*/) {}

    // The outside provider, whose games book their coins on the server

    void StartTimersForAristocrat() override;
    /// Whether a heartbeat was running.
    bool StopTimersForAristocrat() override;
    /// The same, with one last poll.
    bool StopAllFunctionforQuickExit() override;
    void PollServerHeartbeatForAristocrat() override;
    void UpdateUserBlobWithAristocratData(EngineObject* reply) override;
    void QuickStopUserDataCallback(EngineObject* reply) override;
    void ResetLastUserBetForceFully() override;
    void DelayedNotifyResultToCasino() override;

    // Purchases

    void HandlePurchaseSuccess(EngineDictionary* purchase) override;
    /// False when `asScreen` is set and no factory knows the sale's type.
    bool LoadSaleCart(tarnwick::TWSalesVO* sale, Text source, bool asScreen) override;
    void LoadCartDisabledPopup(Text /*name*/) override {}
    void OnSalePopupClosed(Text /*name*/) override {}
    /// For placements.
    void LoadPopup(Text /*name*/) override {}
    // The parameters hold the cancelled pack as "currentInAppVO".
    void PurchaseCancelledFeedbackHappyBtnPressed(EngineDictionary* params);
    void PurchaseCancelledFeedbackSadBtnPressed(EngineDictionary* params);
    void CloseFeedbackThanksPopup();

    // Rewards and bonuses

    void CollectRewardNotifyAll(Text rewardType, Text source, std::int64_t amount,
                                tarnwick::RewardCollectionState state) override;
    void CollectCoinsFrom(EnginePoint) override {}
    /// Where the primary, secondary and tertiary currencies are shown.
    std::vector<EnginePoint> GetHudPositions() override;
    virtual std::string GetCollectibleAnalyticsName(Text name) { return name; }
    /// The prize that the next `CloseLeaderboardWeeklyReward` shows in the balance, with the reward's data that its
    /// popup was made with.
    void SetPendingWeeklyReward(std::int64_t coins, EngineDictionary* reward = nullptr) {
        pendingWeeklyReward = coins;
        pendingWeeklyRewardData = reward;
    }
    /// The sender may be null.
    void CloseLeaderboardWeeklyReward(EngineObject* sender);

    void OnLevelUpBonusCollect(std::int64_t reward, long level, EnginePoint from,
                               std::int64_t piggyBankPayout) override;
    /// Offers the reward of the levels that the record holds above the last one rewarded, once the level manager has
    /// no level-up of its own to pay: a process that ended before its popup's collect left them unpaid.
    void OfferUncollectedLevelReward(long rewardedLevel);
    /// Sends the coins credited at a level-up without its popup (the reward, the piggy bank's share) to the server,
    /// and tells the open page the balance once the server holds them.
    void SaveLevelUpCoins();
    void OnHBTimerFinish() override {}
    void HBWatchAD() override;
    void HBTakeSurvey() override;
    /// Whether the daily bonus of a player's first day is about to open.
    bool DailyBonusForDay0();
    /// Opens the daily bonus of a player's first day that waited for the VIP tier, when the main lobby is on show.
    void OpenDailyBonusOnceTierIsKnown();
    void DailyBonusGameOver() override;
    virtual void ShowDailyBonusScreen() = 0;
    virtual void OnForceReloadRewardCollect(EnginePoint from) = 0;

    // State

    tarnwick::TWCartButtonController* getCartButtonController() const { return cartButtonController; }
    Text getAppFBID() const { return appFBID; }
    void setAppFBID(Text value) { appFBID = value; }
    Text getCasinoName() const { return casinoName; }
    void setCasinoName(Text value) { casinoName = value; }
    Text getCasinoNameShort() const { return casinoNameShort; }
    void setCasinoNameShort(Text value) { casinoNameShort = value; }
    Text getInviteTitleText() const { return inviteTitleText; }
    void setInviteTitleText(Text value) { inviteTitleText = value; }
    Text getPausedLobbyMusic() const { return pausedLobbyMusic; }
    void setPausedLobbyMusic(Text value) { pausedLobbyMusic = value; }
    Text getPreviousScreenName() const { return previousScreenName; }
    void setPreviousScreenName(Text value) { previousScreenName = value; }
    bool getHasEnteredMachine() const { return hasEnteredMachine; }
    void setHasEnteredMachine(bool value) { hasEnteredMachine = value; }
    /// Unlocked machines are announced only while a slot is played.
    bool getShouldSuppressMachineUnlock() const { return shouldSuppressMachineUnlock; }
    void setShouldSuppressMachineUnlock(bool value) { shouldSuppressMachineUnlock = value; }
    const ActiveSaleData& getActiveCartToLoad() const { return activeCartToLoad; }
    void setActiveCartToLoad(const ActiveSaleData& value) { activeCartToLoad = value; }
    bool getConsumablePacksPresent() const { return consumablePacksPresent; }
    void setConsumablePacksPresent(bool value) { consumablePacksPresent = value; }
    bool getMachineLoaded() const { return machineLoaded; }
    void setMachineLoaded(bool value) { machineLoaded = value; }
    bool getNeedsNativeHUDInAndroid() const { return needsNativeHUDInAndroid; }
    void setNeedsNativeHUDInAndroid(bool value) { needsNativeHUDInAndroid = value; }
    /// The game has agreed to be left, and is not to be asked again.
    bool getExitGameFromConfirmationPopup() const { return exitGameFromConfirmationPopup; }
    void setExitGameFromConfirmationPopup(bool value) { exitGameFromConfirmationPopup = value; }
    /// In server seconds.
    std::int64_t getAppPausedTime() const { return appPausedTime; }
    bool getShowSurfacing() const { return showSurfacing; }
    void setShowSurfacing(bool value) { showSurfacing = value; }
    bool getShowPopups() const { return showPopups; }
    void setShowPopups(bool value) { showPopups = value; }
    /// What the opener of a popup hands to the widgets inside it.
    EngineDictionary* getPopupParams() const { return popupParams; }
    void setPopupParams(EngineDictionary* value) { popupParams = value; }
    /// The highest bet that the player has been told of in the open machine.
    std::int64_t getPreviousMaxBet() const { return previousMaxBet; }
    void setPreviousMaxBet(std::int64_t value) { previousMaxBet = value; }
    std::int64_t getPreviousChipBet() const { return previousChipBet; }
    void setPreviousChipBet(std::int64_t value) { previousChipBet = value; }
    bool getAutoSaveEnabled() const { return autoSaveEnabled; }
    void setAutoSaveEnabled(bool value) { autoSaveEnabled = value; }
    bool getCanLeaderBoardRewardCollect() const { return canLeaderBoardRewardCollect; }
    void setCanLeaderBoardRewardCollect(bool value) { canLeaderBoardRewardCollect = value; }
    bool getExitMachineAfterRewardCollection() const { return exitMachineAfterRewardCollection; }
    void setExitMachineAfterRewardCollection(bool value) { exitMachineAfterRewardCollection = value; }

protected:
    /// Hands the interface to the casino manager and keeps it until the next one is installed.
    void InstallCasinoInterface(std::unique_ptr<tarnwick::TWCasinoInterface> casino);
    /// `SetNavData` from the game data.
    void LoadNavigationRules();

    /// A level-up was paid without a popup: the app remembers the level as rewarded.
    virtual void MarkLevelRewardPaid(long /*level*/) {}

    /// The launch link is still to be followed, with the first launch popups.
    bool deeplinkPendingAtLaunch = false;
    int autoSaveCountdown = kAutoSaveFrames;

private:
    void ResetSessionState();
    void ResetCasinoState();
    void SetUpCasinoManagers();
    void CountDownAutoSave();
    void SaveAfterLevelUP();
    void TellPagesTheBalance();

    // The casino's part of the game events. False: the app's hook does not hear of the event.
    bool OnLevelUpEvent();
    bool OnLoggedInToSocialNetwork();
    bool OnGiftUpdate();
    bool OnLaunchPopups();
    bool OnNetworkEnabled();
    bool OnNetworkRetry();
    bool OnNetworkDisabled();
    bool OnEnterBackground();
    bool OnEnterForeground();
    bool OnBingoShare();
    bool OnTournamentShare();

    void PresentLevelUp(long previousLevel, long newLevel, std::int64_t reward);
    /// Queues the popup of the slot machines opened by the levels above the previous one, wherever the player is.
    void AnnounceMachinesUnlocked(long previousLevel, long newLevel);
    void AnnounceBetUnlocks(const tarnwick::TWMachineVO& machine);
    /// Remembers the new highest bet, and tells the player of it unless asked not to.
    void OfferBetUnlock(std::int64_t maxBet, std::int64_t shownBet, bool showPopup);
    void ShowSweepstakesResult();

    void AristocratServerUpdateCallbackSuccess(EngineObject* reply);
    void AristocratServerUpdateCallbackFailed();
    void WatchProviderShortage();
    void BeginProviderExit();

    // The HUD's buttons
    void OpenCart(Text name);
    void LogInToSocialNetwork();
    void GoToMainLobby();
    void GoBack();
    bool CloseMachine(Text place);
    void LeaveLounge();
    void LeaveLoyaltyMall();
    void LeaveByNavigation(Text place);
    void ReportMachineExit(Text place);
    void OpenTournament();
    void OpenLeaderboard();

    std::unique_ptr<tarnwick::TWCasinoInterface> casinoInterface;
    /// The HUD that the casino makes for itself, when no app makes one.
    Ref<tarnwick::TWCasinoHUD> casinoHud;
    Weak<tarnwick::TWCartButtonController> cartButtonController;
    Ref<EngineDictionary> navData;
    Ref<EngineDictionary> popupParams = MakeRef<EngineDictionary>();
    ActiveSaleData activeCartToLoad;
    std::string appFBID;
    std::string casinoName;
    std::string casinoNameShort;
    std::string inviteTitleText;
    std::string pausedLobbyMusic;
    std::string previousScreenName;
    std::int64_t appPausedTime = 0;
    std::int64_t previousMaxBet = 0;
    std::int64_t previousChipBet = 0;
    std::int64_t pendingWeeklyReward = 0;
    Ref<EngineDictionary> pendingWeeklyRewardData;
    bool hasEnteredMachine = false;
    bool shouldSuppressMachineUnlock = false;
    bool consumablePacksPresent = false;
    /// The first day's daily bonus waits for the VIP points on their way (`DailyBonusForDay0`).
    bool dailyBonusWaitsForVipTier = false;
    bool machineLoaded = false;
    bool needsNativeHUDInAndroid = false;
    bool exitGameFromConfirmationPopup = false;
    bool showSurfacing = false;
    bool showPopups = false;
    bool autoSaveEnabled = false;
    bool canLeaderBoardRewardCollect = false;
    bool exitMachineAfterRewardCollection = false;
    /// The back button has stopped the heartbeat, and waits for its last poll.
    bool providerExitPending = false;
};

} // namespace whitelabel
