#pragma once

#include "lobby/hud/TWNativeUIBridge.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

#include <cstdint>

namespace tarnwick {

class HudDueloraWidgetModel : public velisto::TWWidgetModel {
public:
    std::string viewId;
};

/// The tournament timer of the HUD, which shares a place with the cart button. Once a second it turns the tournament's
/// phase into a banner, a countdown that alternates with the cart button, a final countdown with sounds and a side-menu
/// bubble, or the big timer inside the tournament machine. Drawn natively.
class HudDueloraWidget : public velisto::TWWidgetView,
                         public velisto::TWWidgetViewParentWrapper,
                         public TWNativeUIBridgeDelegate {
public:
    static constexpr int kRefreshUpdates = 60;

    HudDueloraWidget();
    ~HudDueloraWidget() override;

    /// 0 no timer, 1 the countdown to the start, 2 the big timer.
    void SetTimerVisibility(int look);
    void ShowTimer();
    void ToggleCartAndTournament();
    /// Seconds left of the toggle interval, which begins at the first call.
    std::int64_t GetRemainingTime();
    void ShowMessageBubble();

    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override;
    void TriggerButtonClick(std::string itemId) override;
    void AnimationDelegate(std::string) override {}
    void OnInitcompleted() override;
    void OnViewLoad() override {}
    void OnViewUnload() override {}
    void OnViewUpdate() override;

    bool getShowingTournament() const { return showingTournament; }
    /// The HUD turned the shared place to the cart by itself, as its tournament-in-play look does: the widget asks
    /// for the place again when it next has something to show there.
    void PlaceTurnedToCart() { showingTournament = false; }

    static bool _isOrientationChanged;

private:
    const std::string& ViewId() const;
    void ShowItem(const char* item, bool visible);
    void SetTime(const char* item, std::int64_t seconds);
    void ShowPlace();
    void HidePlace();
    void TakeChange(int look);
    void CountDown(bool outside);
    void ShowBigTimer(bool inMachine);

    int refreshCountdown = kRefreshUpdates;
    bool showingTournament = false;
    std::int64_t toggleStartTime = 0;
    std::int64_t toggleInterval = 5;
    std::int64_t syncedRemaining = 0;
    bool bubbleScheduled = false;
    bool statusChanged = false;
    int lastStatus = 0;
};

} // namespace tarnwick
