#pragma once

#include "casino/WLGameDelegate.h"
#include "core/FeatureDelegates.h"

#include <iterator>

class EngineArray;

namespace tarnwick {
class TWCasinoHUD;
}

namespace sunnyCove {

class MobileDefaultsVO;

/// This app's game delegate: the one object that the game singleton asks for every decision of this casino. It fills
/// the casino layer's hooks with the app's own screens, widgets, popups, buttons, bonuses and purchase handling.
class SCCGameDelegate : public whitelabel::WLGameDelegate,
                        public tarnwick::TWSettingsPopupDelegate,
                        public tarnwick::TWGiftingDataDelegate {
public:
    /// A version of the connector pages, with the digest of its files as the package holds them.
    struct ConnectorPages {
        int version;
        const char* digest;
    };
    /// Every version of the connector pages that a build has carried, oldest first; this build carries the last.
    /// Installed pages are replaced only by a larger version, so pages that change take a new row with a larger
    /// version, and a row is never changed once a build has carried it. (The first build's pages, version 1, were
    /// shipped before their digest was kept.)
    static constexpr ConnectorPages kConnectorPagesVersions[] = {
        {2, "e6c0004b4dfbe5061585b3826a78dd32"},  {3, "21108f1ef35c1e945e31b01d39d70b38"},
        {4, "d5dc9bccdc2fe82d41041d00d80d01e3"},  {5, "f98eeb9984d440be7b4443be0537eb25"},
        {6, "dca991605cd3f6b5824525fab1e8c26b"},  {7, "d208a6e6b9a67c04d931cc694e5ebe65"},
        {8, "b0eb39e3edbad46df2cd2c20495f29db"},  {9, "2c9c85c0bebc5b9363a3d82c242bbcdf"},
        {10, "fa08cc4318ffb58ee4eb4d6d8467828c"}, {11, "5b1437201131d86190fa0b5b78938b10"},
    };
    /// The version of the connector pages in this build; a newer one replaces those installed.
    static constexpr int kConnectorVersion = std::end(kConnectorPagesVersions)[-1].version;

    /// The prefix of this app's player ids.
    static constexpr const char* kUserIDPrefix = "gs_";

    SCCGameDelegate();
    ~SCCGameDelegate() override;

    // Start-up and the frame

    std::string UserIDPrefix() override { return kUserIDPrefix; }
    Ref<tarnwick::TWUserData> CreateUserObject() override;
    velisto::Owned<velisto::TWWidgetView> CreateLoadingWidget() override;
    /// Replaces the casino layer's initialisation as a whole; runs after every loading.
    void InitiliazeGame() override;
    void LoadingReinitiated() override;
    void HandleGameLayerOnUpdate() override;

    // Factories

    EngineDictionary* CreateVODictionary(Text sheet) override;
    Ref<velisto::VLSGameScreen> CreateWLScreenObject(Text name) override;
    velisto::Owned<velisto::TWWidgetView> CreateWLWidgetView(Text id) override;
    Ref<tarnwick::TWPopupScreen> CreateWLPopupObject(Text name, EngineDictionary* params) override;
    std::unique_ptr<velisto::TWWidgetModel> CreateWLWidgetModel(Text id) override;

    // Events and buttons

    void HandleWLGameEvent(Text name) override;
    void HandleWLHudButtons(Text name) override;
    void HandleWLMainLobbyButton(Text name) override;
    void HandleWLSubLobbyButton(Text name) override;
    bool IsLobbyEnabled(Text buttonName) override;
    void LoadPopup(Text name) override;

    // Bonuses and rewards

    void OnLevelUpBonusCollect(std::int64_t reward, long level, EnginePoint from,
                               std::int64_t piggyBankPayout) override;
    void XPBarUpdatedToNewLevel() override;
    void OnHBCollectButtonClick(EnginePoint position) override;
    void ShowDailyBonusScreen() override;
    void DailyBonusCollected(std::int64_t amount, float x, float y) override;
    void TrackDailyBonusPayoutAsPaid(std::int64_t amount) override;
    void DailyBonusGameOver() override;
    void OnForceReloadRewardCollect(EnginePoint from) override;
    void ShowAd() override;
    bool IsWelcomeBonusAwarded() override;
    void WelcomeBonusCollected(long coins, long secondary, long tertiary, bool alreadyCredited,
                               const std::string& source, long xp, bool fromPopup) override;
    bool ShowRewardPopup(bool overlay) override;
    /// Whether a sign-in to the social network would still pay the reward for connecting: one reward is paid for the
    /// first login of any kind, and the social network's own only when the flag for it waits.
    static bool SocialSignInRewardDue();

    // Purchases

    void HandlePurchaseSuccess(EngineDictionary* purchase) override;
    void LoadCartDisabledPopup(Text name) override;
    void RoomActionStarted() override;

    // Running low on coins

    /// After a round: makes the losing-streak gift due once enough of a recent purchase is lost.
    void LoosingStreakUpdates();
    /// Opens the gift if it is due. The flag has no effect.
    void HandleLosingStreak(bool flag);
    void UserLowOnCoins(bool flag, std::int64_t amount) override;
    void HandleLOCState(bool outOfCoins);
    /// Shows a returning player the active sale, once a session.
    void TriggerSalePopup();

    // Unlocks

    std::int64_t GetMachineUnlockValueFor(int unlockIndex) override;
    bool GetMachineUnlockForMachine(int unlockIndex) override;
    void SetMachineUnlockForMachine(int unlockIndex, tarnwick::TWMachineCategory category) override;
    bool IsPurchasedRoomAvailable(int unlockIndex, tarnwick::TWMachineCategory category) override;

    // Settings, support, spinners and social sign-in

    void ShowPlayerSupport() override;
    void HandleSupportLinkAction() override;
    void RestorePurchase() override;
    void LikeUsTapped() override;
    void RateUsTapped() override;
    void VolumeUpdated(bool music, bool effects) override;
    void FeatureStateChanged(const std::string& feature, bool enabled) override;
    void CloseButtonClicked() override;
    void OnShowLoadSpinner(const std::string& tag) override;
    void OnHideLoadSpinner(const std::string& tag) override;
    void FacebookLoginWithoutReloadSuccess() override;
    void SSOSyncingWithoutReloadSuccess() override;
    void SSOSyncingWithReloadSuccess() override;

    // Gifts

    void UpdateGiftObject(tarnwick::TWGiftingDataVO* gift) override;
    void UpdateCurrencyInHudWith(const std::string& currency, int x, int y) override;

    // State

    tarnwick::TWCasinoHUD* getGeneralGameHUD() const { return generalGameHUD; }
    /// Announces a new lounge of the player's own, once.
    void CheckAndTriggerCustomGoldParlorPopup();
    void setGeneralGameHUD(tarnwick::TWCasinoHUD* hud) { generalGameHUD = hud; }
    MobileDefaultsVO* getMobileDefaultVO() const { return mobileDefaults.Get(); }
    void setMobileDefaultVO(MobileDefaultsVO* defaults);
    bool getIsSessionStartedWithWB() const { return isSessionStartedWithWB; }
    void setIsSessionStartedWithWB(bool value) { isSessionStartedWithWB = value; }
    /// Whether the app's game-event handling has just shown a sale or a purchase cart.
    bool getSaleShown() const { return saleShown; }
    void setSaleShown(bool value) { saleShown = value; }

private:
    /// Without `stayOnClose` the main lobby follows it.
    Ref<velisto::VLSGameScreen> CreateDailyBonusScreen(bool stayOnClose);
    void InstallSessionObjects();
    void ReadMobileDefaults();
    void SetUpCasinoIdentity();
    void SetUpSounds();
    void SetUpLevels();
    void LeaveLoungeIfClosed();
    void RemoveDeletedAccountPicture();
    void SetUpHud();
    void SetUpFeatures();
    void KeepMachineTexturesLoaded();
    void StartWebGameSession();

    // The app's part of the game events
    void ShowLaunchPopups();
    void OfferUncollectedLevelRewardOnce();
    void MarkLevelRewardPaid(long level) override;
    void OnNetworkBack();
    void OnUserDataFetched();
    void OnBackInLobby();
    void OfferSubscriptionCollect();
    void OnLoadingCompleted();
    void OnPlayersClubConnect();
    void OnLoyaltyMallRedeemed();
    void ContinueSaleFlow();
    void ContinueSubscriptionFlow();

    /// Sends a bingo game the record that a purchase refreshed, once.
    void RefreshUserDataAfterSaving();

    /// The mobile defaults' "enabledMachines": number texts. Goes with the mobile defaults.
    Ref<EngineArray> enabledLobbies;
    tarnwick::TWCasinoHUD* generalGameHUD = nullptr;
    Ref<MobileDefaultsVO> mobileDefaults;
    bool isSessionStartedWithWB = false;
    bool saleShown = false;
    /// The record has been looked at for a level reward left uncollected, at this loading's first launch popups.
    bool levelRewardLookedFor = false;
};

} // namespace sunnyCove
