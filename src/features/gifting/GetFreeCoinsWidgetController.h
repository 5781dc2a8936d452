#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "features/accounts/TWSocialLoginAdapterDelegate.h"
#include "features/gifting/GetFreeCoinsWidgetModel.h"
#include "ui/widgets/TWWidgetController.h"

#include <cstdint>

class EngineArray;
class EngineDictionary;

namespace tarnwick {
class TWGenericPopup;
class TWPopupScreen;
} // namespace tarnwick

namespace velisto {

class GetFreeCoinsWidgetView;

/// Told when a free-coins tile starts its social-login, social-network or ad flow.
class GetFreeCoinsWidgetInteractionDelegate : public virtual CallbackTarget {
public:
    virtual void OnFreeCoinsWidgetAction() = 0;
};

/// Drives one free-coins tile, registered under its reward key: the tile's button starts the linking, the server is
/// asked for the reward once it is linked, and a reward popup flies the coins and closes the popup that hosts the tile.
class GetFreeCoinsWidgetController : public TWWidgetController,
                                     public tarnwick::TWSocialLoginAdapterDelegate,
                                     public tarnwick::TWUserDataUIRefreshDelegate {
public:
    static constexpr const char* FREE_COINS_CONFIG_SHEET = "freeCoinsConfig";
    static constexpr const char* FREE_COINS_WIDGET_FONT_CONFIG_FILE = "GetFreeCoinsWidgetFontConfig.json";
    static constexpr const char* LEVEL_UP_FREE_COINS_WIDGET_FONT_CONFIG_FILE =
        "LevelUpGetFreeCoinsWidgetFontConfig.json";
    static constexpr const char* FREE_COINS_ASSET_ID = "GetFreeCoins";
    static constexpr const char* kPackagedLayout = "GetFreeCoinsWidget";
    /// Frames between the server's grant and the reward popup, and between the collect and the close.
    static constexpr int kRewardPopupDelay = 60;
    static constexpr int kCloseDelay = 75;
    /// A reward is asked for this many times at most.
    static constexpr int kRewardAttempts = 3;

    /// The kind for the holder "CarouselWidget": the offer not yet claimed comes first.
    static FreeCoinsWidgetType GetWidgetTypeToCarousel();
    /// The kind for the holder "CarouselWidget2".
    static FreeCoinsWidgetType GetWidgetTypeToCarousel2(FreeCoinsWidgetType first);
    /// The reward key of a kind; empty for kinds that reward nothing.
    static std::string RewardKeyOf(FreeCoinsWidgetType kind);
    /// Builds the tile of the kind at the point of the host's layout, or null when the rows have no offer for it. The
    /// host adds the view to its touch list and removes the controller from the widgets manager when it unloads.
    static GetFreeCoinsWidgetController*
    CreateAndAddFreeCoinsWidget(tarnwick::TWPopupScreen* host, int x, int y, const std::string& fontConfigFile,
                                const EngineArray* rows, const std::string& placementTag, FreeCoinsWidgetType kind);

    GetFreeCoinsWidgetController(TWWidgetModel* model, TWWidgetView* view, std::string name);
    ~GetFreeCoinsWidgetController() override;

    virtual GetFreeCoinsWidgetInteractionDelegate* getInteractionDelegate() const { return interactionDelegate.Get(); }
    virtual void setInteractionDelegate(GetFreeCoinsWidgetInteractionDelegate* delegate) {
        interactionDelegate = delegate;
    }
    virtual bool getRewardCollected() const { return rewardCollected; }
    virtual void setRewardCollected(bool collected) { rewardCollected = collected; }
    void OnControllerAdded() override;
    void OnControllerRemoved() override;
    void LoggedIn(const std::string& loginType, bool success) override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    // The flows of the tiles.
    void ShareEmail();
    void ClubGConnect();
    void DoFBSignIn();
    void RequestAd();
    void AdRequestCompleted();
    void PlayerConnect();
    bool IsUserEmailConnected() const;

    void NotifyServerOfReward(const std::string& rewardKey);
    void ServerNotificationSuccessful(EngineObject* reply);
    void ServerNotificationFailed(EngineObject* reply);
    void NotifyDelegateClass();
    void ThrowRewardPopup(Callback collect);
    void EmailRewardCollected();
    void CloseEmailReward();
    void FBRewardCollected();
    void CloseFBReward();
    void ClubGCollected();
    void SetCoinFlyPositions(EngineObject* point);

    FreeCoinsWidgetType getKind() const { return kind; }
    const std::string& getPlacementTag() const { return placementTag; }
    const std::string& getAnalyticsScreen() const { return analyticsScreen; }
    int getRetryCount() const { return retryCount; }
    tarnwick::TWGenericPopup* getRewardPopup() const;

private:
    void ChooseAnalyticsScreen();
    std::string SocialSource() const;
    static std::string ClubSource();
    void TrackGUI(const std::string& label, const std::string& source, const std::string& value2) const;
    /// A player action from this screen, with the balances as text (or empty).
    void TrackAction(const std::string& label, const std::string& action, const std::string& coins,
                     const std::string& xp) const;
    void StopObservingReward();
    void FlyCoins();
    static void CloseHost();

    /// The host of the tile built last, which the completed flows close.
    static Weak<tarnwick::TWPopupScreen> popupContainer;

    Ref<tarnwick::TWGenericPopup> rewardPopup;
    Weak<GetFreeCoinsWidgetInteractionDelegate> interactionDelegate;
    bool rewardCollected = false;
    float coinFlyX = 0;
    float coinFlyY = 0;
    int retryCount = 0;
    std::string pendingRewardKey;
    FreeCoinsWidgetType kind = FreeCoinsWidgetType::SocialLoginConnectWidget;
    std::string placementTag;
    std::string analyticsScreen;
    /// Only the first answer to a collect or close of the reward popup acts.
    bool rewardHandled = false;
};

} // namespace velisto
