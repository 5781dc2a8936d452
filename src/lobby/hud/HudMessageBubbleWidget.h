#pragma once

#include "lobby/hud/TWNativeUIBridge.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

class NativeMessageBubbleDelegate;

class HudMessageBubbleWidgetModel : public velisto::TWWidgetModel {
public:
    std::string viewId;
};

/// The native speech bubble of the HUD and the side menu, which removes itself after a number of updates; with a
/// "ProgressBarBG" in its layout it is the side menu's progress panel instead, which slides in and out.
class HudMessageBubbleWidget : public velisto::TWWidgetView,
                               public velisto::TWWidgetViewParentWrapper,
                               public TWNativeUIBridgeDelegate {
public:
    static constexpr const char* kWidgetId = "HudMessageBubbleWidget";

    HudMessageBubbleWidget() : TWWidgetView(kWidgetId) {}

    /// A bubble of the factory's "NativeMessageBubbleWidget:" type, in a top-level view of its own numbered name,
    /// shown at once. It belongs to itself until it goes; null when the factory knows no such type.
    static velisto::TWWidgetView* PresentBubble(const std::string& bubbleType, const std::string& arrowItem,
                                                const std::vector<std::string>& messages, float anchorX, float anchorY,
                                                float pivotX, float pivotY, std::int64_t duration,
                                                NativeMessageBubbleDelegate* delegate, int buttonType,
                                                bool portraitScreen, bool createOwnView, int layoutOption,
                                                bool anchorInViewCoordinates);

    /// Arms the self-removal after `duration` updates; 0 or less never runs out.
    void SetParameters(int anchorX, int anchorY, float pivotX, float pivotY, const std::string& arrowItem,
                       const std::vector<std::string>& messages, std::int64_t duration, int buttonType,
                       bool portraitScreen, bool createOwnView, int layoutOption, bool anchorInViewCoordinates);
    void SetDelegate(NativeMessageBubbleDelegate* newDelegate) { delegate = newDelegate; }
    /// A widget that holds the bubble among its children; the bubble then leaves it as it goes.
    void SetHolder(velisto::TWWidgetView* holder) { this->holder = holder; }

    void UpdateMessage(const std::string& text);
    void UpdateProgressMeterText(const std::string& text);
    void UpdateProgressMessage(const std::string& text);
    void UpdateQuestCompleteText(const std::string& text);
    void SetViewVisibility(bool visible);
    void SetItemViewVisibility(const std::string& itemId, bool visible);
    void BringNativeViewToFront();
    void SetMeterProgression(const std::string& itemId, float progress, bool animated, const std::string& viewId);

    void ShowMeterProgression(const std::string& message, const std::string& targetText, const std::string& currentText,
                              float progress, int duration, bool showMeter);
    void HideMeterProgression();
    void PlayShowProgressAnimation();
    void PlayHideProgressAnimation(bool immediate);
    /// Hides and unloads the view, tells the delegate and destroys the bubble: nothing may use it afterwards.
    void RemoveMessageBubble();

    int getButtonType() const { return buttonType; }
    void setButtonType(int type) { buttonType = type; }
    const std::string& GetViewId() const;
    bool IsProgressShown() const { return progressShown; }

    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override;
    void AnimationDelegate(std::string animationName) override;
    void TriggerButtonClick(std::string) override {}

    void OnInitcompleted() override;
    void OnViewLoad() override {}
    void OnViewUnload() override;
    void OnViewUpdate() override;

    static std::int64_t _createCounter;

private:
    void CountDownProgress();

    bool progressShown = false;
    int progressCountdown = 0;
    int progressSlideDistance = 0;
    int anchorX = 0;
    int anchorY = 0;
    int layoutOption = -1;
    bool anchorInViewCoordinates = false;
    float pivotX = 0;
    float pivotY = 0;
    int buttonType = 3;
    std::string arrowItem;
    std::vector<std::string> messages;
    std::int64_t autoRemoveCountdown = 0;
    bool autoRemoveArmed = false;
    NativeMessageBubbleDelegate* delegate = nullptr;
    bool portraitScreen = false;
    bool createOwnView = false;
    Weak<velisto::TWWidgetView> holder;
    bool removing = false;
};

} // namespace tarnwick
