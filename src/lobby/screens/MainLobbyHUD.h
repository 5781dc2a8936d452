#pragma once

#include "lobby/screens/MessageBubbleWidget.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>

class EngineDictionary;

namespace tarnwick {
class LoyaltyMallHUDWidget;
class SweepStakesLobbyWidget;
class TWCartButtonController;
} // namespace tarnwick

namespace velisto {
class HourlyBonusView;
class SaleCartButtonWidget;
class SubscriptionCollectionWidgetView;
class VLSBMFontLabel;
} // namespace velisto

namespace sunnyCove {

/// Only stored here, for the lobby view.
enum class HudState { Initial = 0, Shown = 1, Hidden = 2 };

/// The bar of buttons along the bottom of the main lobby: the hourly bonus, the gift centre with its badge, the
/// connect reward, buying coins, the players club, the sweepstakes, the loyalty mall and the subscription, and one
/// tooltip bubble at a time.
class MainLobbyHUD : public velisto::TWWidgetView, public tarnwick::MessageBubbleDelegate {
public:
    static constexpr const char* kLayout = "MainLobbyHud";
    /// Sent to open the players club's flow.
    static constexpr const char* kThrowClub = "THROW_CLUBG";

    MainLobbyHUD();
    ~MainLobbyHUD() override;

    void OnViewLoad() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    /// The full-screen background first.
    void Draw() override;

    /// The loyalty mall's tooltip, when it is due.
    void ShowToolTip();
    /// What a tap on the unlocked lounge button does. It needs no HUD.
    static void GoldParlorCallback(EngineDictionary* unused);
    /// The hourly amount at a level's base and a tier's percentage: a raised amount is rounded up to hundreds.
    static std::int64_t HourlyBonusAmount(std::int64_t base, float percent);
    /// The amount for the player's level and VIP tier now.
    static std::int64_t CurrentHourlyBonusAmount();
    /// A rewarded video is ready, and the hourly bonus may offer one.
    static bool IsHourlyBonusVideoAvailable();

    void ButtonClicked() override {}
    void RemovedMessageBubble() override;

    int getOffsetHeight() const { return offsetHeight; }
    void setOffsetHeight(int height) { offsetHeight = height; }
    HudState getBottomHudState() const { return bottomHudState; }
    void setBottomHudState(HudState state) { bottomHudState = state; }
    /// The lobby frame's centre.
    int GetCurrentYPos() const;
    /// Fades the full-screen background in, or out.
    void StartTransition(bool fadeIn);

    // Actions that this app's bar has no button for.
    void VipCasinoBtnAction();
    void FbConnectBtnAction();
    void ZazizeButtonAction() {}
    void FernMoorUserButtonAction() {}
    /// The sweepstakes button shows from the next load of the bar.
    void UpdateSweepsStakesBtn() {}

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    static constexpr int kBadgeRefreshUpdates = 241;
    static constexpr long kTooltipTicks = 240;

    velisto::VLSDrawable* AddHourlyBonus(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddLoyaltyMallButton(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddSweepstakesButton(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddSubscriptionButton(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddConnectValue(const velisto::LayoutEntry& entry);

    void ArrangeLayoutObjects();
    void ChooseBuyCoinsOrSweepstakes();
    void ChooseSubscription();
    void ShowBuyCoins(bool shown);
    void CheckAndShowGiftNotification();
    void UpdateFbStatus();
    void ShowSubscriptionToolTip();
    void ShowBubbleAt(const velisto::TWWidgetView& anchor, const std::string& message);
    void UpdateBubble();

    void GiftCenterBtnAction();
    void BuyCoinsButtonAction();
    void RewardButtonAction();
    void HandleWatchAdButton();
    void HandleRewardBasedVideoReceived();
    void UpdateHudElementsAfterFBSync();
    void UpdateZazizeMsgCount() {}
    void SetToolTipEligibility();
    void TweenBgFadeCallback(double alpha);

    Weak<velisto::HourlyBonusView> hourlyBonusView;
    Weak<velisto::VLSBMFontLabel> giftCountLabel;
    Weak<velisto::VLSBasicObject> giftBadge;
    Weak<velisto::VLSBasicObject> giftCenterAnimation;
    int refreshCounter = kBadgeRefreshUpdates - 1;
    float connectedAnimationY = 0;
    float notConnectedAnimationY = 0;
    bool sweepstakesShown = false;
    int offsetHeight = 0;
    Weak<velisto::VLSBasicObject> lobbyFrame;
    velisto::Owned<velisto::VLSBasicObject> fullScreenBackground;
    Weak<tarnwick::TWButton> buyCoinsButton;
    Weak<velisto::VLSBasicObject> buyCoinAnimation;
    Weak<velisto::VLSBasicObject> connectValueBackground;
    Weak<velisto::TWBMFontLabel> connectValueLabel;
    std::unique_ptr<tarnwick::TWCartButtonController> cartController;
    velisto::Owned<velisto::SaleCartButtonWidget> cartView;
    Weak<tarnwick::SweepStakesLobbyWidget> sweepstakesButton;
    Weak<velisto::TWWidgetView> loyaltyMallButton;
    velisto::Owned<tarnwick::MessageBubbleWidget> currentBubble;
    /// A bubble that has ended, until it is out of its own call.
    velisto::Owned<tarnwick::MessageBubbleWidget> retiredBubble;
    Weak<velisto::SubscriptionCollectionWidgetView> subscriptionButton;
    bool loyaltyMallActive = false;
    bool tooltipEligible = false;
    bool viewLoaded = false;
    HudState bottomHudState = HudState::Initial;
};

} // namespace sunnyCove
