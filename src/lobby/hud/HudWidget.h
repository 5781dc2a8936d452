#pragma once

#include "display/screens/LayoutData.h"
#include "lobby/hud/NativeLayout.h"
#include "lobby/hud/NativeMessageBubbleDelegate.h"
#include "lobby/hud/TWNativeUIBridge.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class HudMessageBubbleWidget;
class HudSplitCartButtonWidget;

/// The two bubbles that a HUD shows, one of each at a time.
enum MessageBubbleType : int { SideMenuMessageBubble = 0, HudMessageBubble = 1 };

class HudWidgetModel : public velisto::TWWidgetModel {};

/// The HUD bar over web games, drawn by the platform: its layout becomes native views and items, and its children
/// are the cart button, the tournament widget and the message bubble. The casino HUD drives it; taps and the ends of
/// its animations come back through the bridge. A portrait HUD names its items with "_portrait" appended.
class HudWidget : public velisto::TWWidgetView,
                  public velisto::TWWidgetViewParentWrapper,
                  public TWNativeUIBridgeDelegate,
                  public NativeMessageBubbleDelegate {
public:
    static constexpr const char* kWidgetId = "HudWidget";
    static constexpr const char* kAnimationConfig = "Hud_Animations.json";

    explicit HudWidget(bool portrait);
    ~HudWidget() override;

    // Building.
    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override;
    void OnInitcompleted() override;
    void OnViewLoad() override {}
    void OnViewUnload() override;
    void OnViewUpdate() override;

    // Forwarders to the bridge; item ids take the orientation's suffix.
    void SetViewItemVisiblity(const std::string& item, const std::string& view, bool visible);
    void SetViewVisibility(const std::string& item, bool visible);
    void SetViewVisiblity(const std::string& view, bool visible);
    void UpdateNativeHudLabel(const std::string& item, const std::string& view, const std::string& text, int sizeClass);
    void SetMeterProgression(const std::string& item, float progress, bool animated, const std::string& view);
    void ChangeButtonState(const std::string& item, const std::string& view, bool enabled);
    void PlayAnimation(const std::string& name, const std::string& view);
    void PlayScaleAnimation(const std::string& view, const std::string& item, const std::string& animationName,
                            float fromScaleX, float fromScaleY, float toScaleX, float toScaleY, int option,
                            float duration);
    void SetViewColor(const std::string& item, const std::string& view, float r, float g, float b, float a,
                      float value);
    void BringNativeViewToFront();
    void ShowWebGameHUD();
    void HideWebGameHUD();
    float GetNativeHUDHeight() const { return static_cast<float>(nativeHudHeight); }

    // Values.
    void SetPrimaryCurrencyInHUD(const std::string& text, int sizeClass);
    void UpdateLevel(const std::string& text, int sizeClass);
    void UpdateAppInboxCount(const std::string& text, int sizeClass);
    /// "PrimaryCurrency", "InboxCount" and "Level"; other names are not on this HUD.
    void UpdateHudLabel(const std::string& labelName, const std::string& text, int sizeClass);
    /// A level-up still to be shown fills the meter first and keeps the fraction for the animation.
    void SetXPInHUD(float progress, bool animated, int currentLevel, int updatedLevel);
    void UpdatePendingProgress();
    void SetProfilePic(const std::string& pictureUrl, bool masked);
    void SetVipTier(int tier);
    void DisableAllHUDButtons();
    void EnableAllHUDButtons();
    /// The cart button chooses again between the sale and buy halves and the single buy-coins button.
    void ShowNativeSaleButtons();

    // Animations and the flip between the cart button and the tournament widget.
    void ShowLevelUpAnimation();
    void ShowLevelUpCoinAnimation();
    void ShowPiggyWinAnimation();
    void ShowPiggyCoinAnimation();
    void ShowPiggyCollectedAnimation();
    void ShowPiggySmallBetsAnimation();
    void ShowPiggyMaxBetAnimation();
    void ToggleCartAndDuelora(bool showTournament, bool openSideMenu);
    void ShowMessageBubbleAfterDelay();

    // Bubbles. A HUD shows one bubble of each kind (0 the side menu's, 1 the HUD's) at a time.
    /// The HUD's own box hangs from `pointAt`, in world points, when given: the middle of the lower edge of what it
    /// talks about. Without it, the box keeps its layout's place.
    static void ShowMessageBubble(const std::string& text, MessageBubbleType kind, int buttonType,
                                  std::optional<EnginePoint> pointAt = std::nullopt);
    static bool HideMessageBubble(MessageBubbleType kind);
    /// Takes down every bubble of either kind, whichever HUD put it up.
    static void HideMessageBubbles();
    void ShowHudMessageBox(const std::string& text);
    bool HideHudMessageBox();
    bool RemoveMessageBubble();
    void ShowSideMenuMessageBox(const std::string&, int) {}
    bool HideSideMenuMessageBox() { return false; }
    void ShowLOCNotificationBubble(long duration);
    void RemovingMessageBubble(HudMessageBubbleWidget* bubble) override;

    void AnimationDelegate(std::string animationName) override;
    /// A tap under a popup is not taken, as on the screens that the popup covers.
    void TriggerButtonClick(std::string itemId) override;
    /// Whether a popup is on screen, under which the HUD's native buttons take no tap.
    static bool IsUnderPopup();

    // For tests.
    const std::string& GetViewId() const { return viewId; }
    float getPendingXPProgress() const { return pendingXPProgress; }
    std::int64_t getPiggyBankReward() const { return piggyBankReward; }
    HudMessageBubbleWidget* GetMessageBubble() const { return messageBubble; }
    static HudWidget* GetBubbleHost(MessageBubbleType kind);

private:
    std::string Item(const std::string& base) const { return base + orientationSuffix; }
    NativeRect Place(const velisto::layoutData& entry) const;
    void CreateBackground(const velisto::layoutData& entry);
    void CreateLabel(const velisto::layoutData& entry);
    void CreateChildWidgets(const velisto::layoutData& entry);
    void CreateMessageBox(const velisto::layoutData& entry);
    void CreateAnimation(const velisto::layoutData& entry);
    void ApplyTournamentInPlay();
    /// Coin label shown, tournament banner and XP shade hidden.
    void ApplyPlainLook();
    /// Ends the in-play look once the tournament that it shows has run and ended, the player still in its machine.
    void FollowTournament();
    /// In the tournament's machine, before or while its tournament runs: the buttons that lead away from it are off.
    bool TournamentHoldsMachine() const;
    void FinishFlipToCart();
    void FinishFlipToTournament();
    /// A piggy-bank reward that was reported but has not reached the balance yet is paid now.
    void CreditPendingPiggyReward();

    std::string viewId = "HudView";
    std::string orientationSuffix;
    int screenHeight = 0;
    int nativeHudHeight = 0;
    Ref<EngineDictionary> animationConfig;
    std::vector<std::string> vipTierItems;
    std::optional<velisto::layoutData> currencyFrameLayout;
    HudMessageBubbleWidget* messageBubble = nullptr;
    HudSplitCartButtonWidget* cartButton = nullptr;
    float pendingXPProgress = 0;
    std::int64_t piggyBankReward = 0;
    bool piggyRewardPending = false;
    int tournamentInPlayState = 0;
    /// How far the tournament of the open machine has come while this HUD showed it.
    enum class TournamentProgress { NotStarted, Running, Ended };
    TournamentProgress tournamentProgress = TournamentProgress::NotStarted;
    bool openSideMenuAfterSwap = false;
    /// Only holds a bubble: the HUD's own view is not this widget's to unload.
    bool bubbleHost = false;
    /// Where the HUD's own box points, in world points.
    std::optional<EnginePoint> boxPointsAt;

    static std::map<MessageBubbleType, velisto::Owned<HudWidget>> _msgBubbleWidget;
};

} // namespace tarnwick
