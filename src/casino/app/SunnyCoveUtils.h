#pragma once

#include "casino/WLUtility.h"
#include "casino/app/AdjustRewardState.h"
#include "foundation/NumberBox.h"

namespace tarnwick {
class HelpShiftHSTagsVO;
}
namespace velisto {
class VLSTimer;
}

namespace sunnyCove {

class PromoRewardVO;

/// This app's utility: its session flags and counters, and its answers to promotion links, XP blasts, VIP tier-ups,
/// failed purchases, support and the players club. It is the same object as `WLUtility::GetInstance()`.
class SunnyCoveUtils : public whitelabel::WLUtility {
public:
    // The outcome of `ValidateClubG`.
    static constexpr const char* kClubGValidationSuccess = "CLUB_G_VALIDATION_SUCCESS";
    static constexpr const char* kClubGValidationFailed = "CLUB_G_VALIDATION_FAILED";

    // User defaults that carry a purchase over to the next wager, which starts the losing-streak watch.
    static constexpr const char* kLosingStreakEnabledKey = "LOSING_STREAK_ENABLED";
    static constexpr const char* kLosingStreakCoinsKey = "PURCHASED_COINAMOUNT_FOR_STREAK";

    struct XPMultiplierStatus {
        bool active = false;
        std::string remainingTime;
        /// "x2".
        std::string multiplier;
    };

    SunnyCoveUtils();
    ~SunnyCoveUtils() override;

    /// Makes this class the one that `WLUtility::GetInstance` creates. Call it before anything asks for the utility.
    static void Install();
    static SunnyCoveUtils* GetInstance();

    void Purge() override;
    /// Clears loaders, popups and managers for a reload, then purges. Does nothing before there is a HUD.
    void ReloadGame();

    // Session state

    /// The game loads of the current day-long window, this one included.
    int getSessionCounter() const { return sessionCounter; }
    bool getIsMainLobbyFirstEntry() const { return isMainLobbyFirstEntry; }
    void setIsMainLobbyFirstEntry(bool value) { isMainLobbyFirstEntry = value; }
    bool getLoadingTransissionComplete() const { return loadingTransitionComplete; }
    void setLoadingTransissionComplete(bool value) { loadingTransitionComplete = value; }
    bool getLoadingMusicFadeStarted() const { return load.loadingMusicFadeStarted; }
    void setLoadingMusicFadeStarted(bool value) { load.loadingMusicFadeStarted = value; }
    bool getSaleAlreadyShownForSession() const { return saleShown; }
    void setSaleAlreadyShownForSession(bool value) { saleShown = value; }
    bool getLtemExitFromOoc() const { return ltemExitFromOoc; }
    void setLtemExitFromOoc(bool value) { ltemExitFromOoc = value; }
    bool getFriendsFamilyEnabled() const { return friendsFamilyEnabled; }
    void setFriendsFamilyEnabled(bool value) { friendsFamilyEnabled = value; }
    bool getIsFBReSyncPopupShown() const { return load.fbReSyncPopupShown; }
    void setIsFBReSyncPopupShown(bool value) { load.fbReSyncPopupShown = value; }
    Text getFBConnectInitiatePopup() const { return load.fbConnectInitiatePopup; }
    void setFBConnectInitiatePopup(Text name) { load.fbConnectInitiatePopup = name; }
    bool getFBConnectAlreadyShownForSession() const { return fbConnectShown; }
    void setFBConnectAlreadyShownForSession(bool value) { fbConnectShown = value; }
    bool getLevelUpShown() const { return load.levelUpShown; }
    void setLevelUpShown(bool value) { load.levelUpShown = value; }
    bool getShowClubGPrompt() const { return showClubGPrompt; }
    void setShowClubGPrompt(bool value) { showClubGPrompt = value; }
    bool getisClubGConnectFromOOC() const { return clubGConnectFromOOC; }
    void setisClubGConnectFromOOC(bool value) { clubGConnectFromOOC = value; }
    Text getSaleAnalyticsEventIDForGUI() const { return saleAnalyticsEventId; }
    void setSaleAnalyticsEventIDForGUI(Text id) { saleAnalyticsEventId = id; }
    Text getSaleAnalyticsNameForGUI() const { return saleAnalyticsName; }
    void setSaleAnalyticsNameForGUI(Text name) { saleAnalyticsName = name; }
    int getLtemRetryCount() const { return ltemRetryCount; }
    void setLtemRetryCount(int count) { ltemRetryCount = count; }
    bool getIsProceedToDelete() const { return proceedToDelete; }
    void setIsProceedToDelete(bool value) { proceedToDelete = value; }
    bool getShowVIPonExitFromLounge() const { return load.showVIPOnExitFromLounge; }
    void setShowVIPonExitFromLounge(bool value) { load.showVIPOnExitFromLounge = value; }
    bool getIsFeatureRevealActive() const { return featureRevealActive; }
    void setIsFeatureRevealActive(bool value) { featureRevealActive = value; }
    bool getSkipPopupsOnLaunch() const { return skipPopupsOnLaunch; }
    void setSkipPopupsOnLaunch(bool value) { skipPopupsOnLaunch = value; }

    // The losing streak

    /// Arms the watch for a purchase of at least one coin.
    void EnableLosingStreakBonus(std::int64_t coins);
    void DisableLosingStreakBonus();
    bool getShowLosingStreakPopup() const { return load.showLosingStreakPopup; }
    void setShowLosingStreakPopup(bool value) { load.showLosingStreakPopup = value; }
    /// The server time at which the watch started; 0 when there is none.
    std::int64_t getCoinPackPurchaseTime() const { return load.coinPackPurchaseTime; }
    void setCoinPackPurchaseTime(std::int64_t time) { load.coinPackPurchaseTime = time; }
    std::int64_t getPurchasedCoinAmount() const { return load.purchasedCoinAmount; }
    void setPurchasedCoinAmount(std::int64_t coins) { load.purchasedCoinAmount = coins; }
    std::int64_t getCoinBalanceOnPurchase() const { return load.coinBalanceOnPurchase; }
    void setCoinBalanceOnPurchase(std::int64_t coins) { load.coinBalanceOnPurchase = coins; }

    // Promotion links

    AdjustRewardState getHasPromoRewardEvent() const { return load.promoState; }
    void setHasPromoRewardEvent(AdjustRewardState state) { load.promoState = state; }
    PromoRewardVO* getPromoRewardVO() const { return load.promoReward; }
    void setPromoRewardVO(PromoRewardVO* reward);
    /// Delivers the pending reward; its popup waits until the main lobby has finished its entrance.
    void CheckAndAddPromoRewardPopup();

    // XP blasts

    int getXpMultiplierValue() const { return load.xpMultiplier; }
    std::int64_t getXpMultiplierEventEndTime() const { return load.xpBlastEndTime; }
    Text getxpMultiplierMessage() const { return load.xpBlastMessage; }
    bool getLTEMXPBlastEventFired() const { return load.ltemXPBlastFired; }
    void setLTEMXPBlastEventFired(bool value) { load.ltemXPBlastFired = value; }
    /// Starts a promotion's blast. One that is over, or switched off, drops the pending promotion instead.
    void SetEventDetailsForXPMultiplier(const EngineDictionary* xpBlast);
    /// Resumes a saved blast.
    void ActivateXpBlast(const EngineDictionary* saved);
    /// Also hands the casino the XP factor that holds now. It runs by itself once a second while a blast lasts.
    XPMultiplierStatus CheckStatusOfXPMultiplierEvent();
    /// Limited-time events bring no XP blasts in this app.
    void CheckAndFireLTEMXPBlastEvent() {}

    // Limited-time unlocks

    /// Of `tarnwick::LTEMEventVO`.
    EngineArray* getInfoEventsList() const { return load.infoEvents; }
    void setInfoEventsList(EngineArray* events) { load.infoEvents = events; }
    /// The end of each running unlock by machine index; autoreleased.
    EngineDictionary* GetLimtedTimeUnlockMachines();

    // Feature reveals, which the app's remote settings can switch off

    bool CheckVipSurfacingCanBeShown() override;
    bool CheckLoyaltyMallSurfacingCanBeShown() override;
    bool CheckGpSurfacingCanBeShown() override;

    // Support

    void OpenHelpShift(Text source, Text unused = {}) override;
    void OpenHelpShiftFAQSection(Text section, Text source);
    Ref<tarnwick::HelpShiftHSTagsVO> GetHSTags();
    /// Tells marketing, analytics and support what the player spends.
    void SetUserProperties();

    // The players club

    /// Takes a card's number and last name, or else what the companion app handed over.
    void ValidateClubG(Text number, Text lastName, Text companionData);
    /// Validates the launch options that the companion app left, if any.
    void PerformAppLaunchTasksForZazize();

    // Small services

    /// Towards zero, to a whole hundred.
    static std::int64_t RoundDownValue(std::int64_t amount) { return amount - amount % 100; }
    /// Whole days from joining to the last login.
    long GetNumberOfDays();
    void FadeBGM(float targetVolume, int frames, bool settleOnTarget);

private:
    /// What every reload of the game puts back.
    struct LoadState {
        Ref<PromoRewardVO> promoReward;
        AdjustRewardState promoState = AdjustRewardState::None;
        Ref<EngineArray> infoEvents = MakeRef<EngineArray>();
        std::int64_t coinPackPurchaseTime = 0;
        std::int64_t purchasedCoinAmount = 0;
        std::int64_t coinBalanceOnPurchase = 0;
        std::int64_t xpBlastEndTime = 0;
        int xpMultiplier = 1;
        std::string xpBlastMessage;
        std::string fbConnectInitiatePopup;
        float fadeTargetVolume = 0;
        bool promoGiftStored = false;
        bool showLosingStreakPopup = false;
        bool ltemXPBlastFired = false;
        bool fbReSyncPopupShown = false;
        bool levelUpShown = false;
        bool showVIPOnExitFromLounge = false;
        bool loadingMusicFadeStarted = false;
    };

    void AddObservers();
    void CalculateAndSaveSessionCounter();
    void FbSyncCompleted();

    void UpdateFading(double volume);
    void FadingComplete();

    void InfoEventEnabled(EngineObject* event);
    void InfoEventDisabled(EngineObject* event);
    void MachineUnlockEventReceived();

    void PromoRewardsAvailable(EngineDictionary* reply);
    void PromoRewardsExpired(EngineDictionary* reply);
    void PromoRewardsClaimed(EngineDictionary* reply);
    void PromoRewardsUnavailable(EngineDictionary* reply);
    void PromoRewardsFriendsNFamily(EngineDictionary* reply);
    void HoldPromoReward(AdjustRewardState state, EngineDictionary* reply);

    void WatchXpBlast();
    void StopWatchingXpBlast();

    void OnVIPTierUpgrade(NumberBox<int>* tier);
    void RevealVipRoom();
    void ShowPurchaseFailPopup(EngineObject* purchase);
    void PurchaseRestoringFailed();
    void PurchaseSuccessCallback();
    void OfferBoughtDailySpin(EngineObject* pack);

    void CheckAppLaunchTasksForZazize();
    void ValidateClubGSuccess(EngineDictionary* reply);
    void ValidateClubGFailed();

    LoadState load;
    Ref<velisto::VLSTimer> xpBlastTimer;
    std::string saleAnalyticsEventId;
    std::string saleAnalyticsName;
    int sessionCounter = 0;
    int ltemRetryCount = 0;
    bool isMainLobbyFirstEntry = true;
    bool loadingTransitionComplete = false;
    bool saleShown = false;
    bool ltemExitFromOoc = false;
    bool friendsFamilyEnabled = false;
    bool showClubGPrompt = true;
    bool fbConnectShown = false;
    bool clubGConnectFromOOC = false;
    bool proceedToDelete = false;
    bool featureRevealActive = false;
    bool skipPopupsOnLaunch = false;
};

} // namespace sunnyCove
