/*
 * Builds message bubbles out of native views, keeps them up for a set number of updates and slides
 * a progress panel in and out. PresentBubble makes the widget, gives it a view id of its own and
 * asks for the load; layout entries then become native items, and the finished view is shown. From
 * then on OnViewUpdate runs two countdowns, one that removes the bubble and one that hides the
 * panel. The view id ties the widget to its native views, so it has to be settled before they are
 * made.
 */
#include "lobby/hud/HudMessageBubbleWidget.h"

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "display/EngineUtils.h"
#include "lobby/hud/NativeLayout.h"
#include "lobby/hud/NativeMessageBubbleDelegate.h"
#include "lobby/hud/NativeUIAccess.h"

namespace tarnwick {
namespace {

constexpr const char* kBubblePrefix = "NativeMessageBubbleWidget:";
constexpr const char* kProgressBackground = "ProgressBarBG";
constexpr const char* kShowProgress = "ShowProgressAnimation";
constexpr const char* kHideProgress = "HideProgressAnimation";
constexpr float kSlideSeconds = 0.1F;

} // namespace

// Grows with each bubble presented and is not reset here, so bubbles of one kind get different
// view ids: at a counter of 3, "bubble" becomes "bubble3".
std::int64_t HudMessageBubbleWidget::_createCounter = 0;

// Gives null when there is no game delegate or when the widget made is not a
// HudMessageBubbleWidget. The pointer returned is no longer held by an owner here;
// RemoveMessageBubble ends the bubble through its holder or by destroying it.
velisto::TWWidgetView*
HudMessageBubbleWidget::PresentBubble(const std::string& bubbleType, const std::string& arrowItem,
                                      const std::vector<std::string>& messages, float anchorX, float anchorY,
                                      float pivotX, float pivotY, std::int64_t duration,
                                      NativeMessageBubbleDelegate* delegate, int buttonType, bool portraitScreen,
                                      bool createOwnView, int layoutOption, bool anchorInViewCoordinates) {
    TWGameDelegate* game = TWGame::GetTWGameDelegate();
    velisto::Owned<velisto::TWWidgetView> made = game ? game->CreateWidgetView(kBubblePrefix + bubbleType) : nullptr;
    if (!dynamic_cast<HudMessageBubbleWidget*>(made.get())) return nullptr;
    auto* bubble = static_cast<HudMessageBubbleWidget*>(made.release());
    // Set before the load is asked for, as the layout's Rect entry reads the anchor, the pivot and
    // the flags.
    bubble->SetParameters(static_cast<int>(anchorX), static_cast<int>(anchorY), pivotX, pivotY, arrowItem, messages,
                          duration, buttonType, portraitScreen, createOwnView, layoutOption, anchorInViewCoordinates);
    if (auto* model = bubble->GetModel<HudMessageBubbleWidgetModel>()) model->viewId += std::to_string(_createCounter);
    ++_createCounter;
    bubble->LazyLoadInUpdate();
    bubble->SetDelegate(delegate);
    bubble->BringNativeViewToFront();
    return bubble;
}

void HudMessageBubbleWidget::SetParameters(int anchorX, int anchorY, float pivotX, float pivotY,
                                           const std::string& arrowItem, const std::vector<std::string>& messages,
                                           std::int64_t duration, int buttonType, bool portraitScreen,
                                           bool createOwnView, int layoutOption, bool anchorInViewCoordinates) {
    this->anchorX = anchorX;
    this->anchorY = anchorY;
    this->pivotX = pivotX;
    this->pivotY = pivotY;
    this->arrowItem = arrowItem;
    this->messages = messages;
    this->buttonType = buttonType;
    this->portraitScreen = portraitScreen;
    this->createOwnView = createOwnView;
    this->layoutOption = layoutOption;
    this->anchorInViewCoordinates = anchorInViewCoordinates;
    // Counted in updates: 300 removes the bubble on the 300th. A duration of 0 goes to -1 at the
    // first update and so never meets zero, which leaves the bubble up until something else
    // removes it.
    autoRemoveCountdown = duration;
    autoRemoveArmed = true;
}

const std::string& HudMessageBubbleWidget::GetViewId() const {
    static const std::string none;
    const auto* model = GetModel<HudMessageBubbleWidgetModel>();
    return model ? model->viewId : none;
}

void HudMessageBubbleWidget::UpdateMessage(const std::string& text) {
    NativeUI().UpdateNativeHudLabel("hud_message", GetViewId(), text, 0);
}

void HudMessageBubbleWidget::UpdateProgressMeterText(const std::string& text) {
    NativeUI().UpdateNativeHudLabel("ProgressMeterText", GetViewId(), text, 0);
}

void HudMessageBubbleWidget::UpdateProgressMessage(const std::string& text) {
    NativeUI().UpdateNativeHudLabel("ProgressMsg", GetViewId(), text, 0);
}

void HudMessageBubbleWidget::UpdateQuestCompleteText(const std::string& text) {
    NativeUI().UpdateNativeHudLabel("QuestCompleteText", GetViewId(), text, 0);
}

void HudMessageBubbleWidget::SetViewVisibility(bool visible) { NativeUI().SetViewVisiblity(GetViewId(), visible); }

void HudMessageBubbleWidget::SetItemViewVisibility(const std::string& itemId, bool visible) {
    NativeUI().SetViewItemVisiblity(itemId, GetViewId(), visible);
}

void HudMessageBubbleWidget::BringNativeViewToFront() { NativeUI().BringNativeViewToFront(GetViewId()); }

void HudMessageBubbleWidget::SetMeterProgression(const std::string& itemId, float progress, bool animated,
                                                 const std::string& viewId) {
    NativeUI().SetMeterProgression(itemId, progress, animated, viewId);
}

velisto::VLSDrawable* HudMessageBubbleWidget::CreateCustomObject(const std::string&, const velisto::layoutData& entry,
                                                                 bool) {
    const NativeRect rect = NativeRectInView(entry, height);
    const std::string& viewId = GetViewId();
    if (entry.type == "Label") {
        CreateNativeLabel(*this, rect, entry.name, viewId, {.lineHeightMultiplier = 0});
    } else if (entry.type == "Custom" || entry.type == "Arrow") {
        NativeUI().CreateImage(rect.x, rect.y, rect.w, rect.h, entry.name, viewId, false, false, 0);
        // The panel slides by its background's width; a layout without this item keeps 0, which
        // OnInitcompleted takes as having no panel.
        if (entry.name == kProgressBackground) progressSlideDistance = rect.w;
        // Arrows start hidden, so a layout can hold several and OnInitcompleted shows the one
        // asked for.
        if (entry.type == "Arrow") SetItemViewVisibility(entry.name, false);
    } else if (entry.type == "Meter") {
        NativeUI().CreateMeter(rect.x, rect.y, rect.w, rect.h, entry.name, viewId);
    } else if (entry.type == "Rect") {
        InitWithLayoutData(entry);
        const float factor = NativeScaleFactor();
        const float frameWidth = static_cast<float>(width) * factor;
        const float frameHeight = static_cast<float>(height) * factor;
        int x = anchorX;
        int y = anchorY;
        if (anchorInViewCoordinates) {
            x = GetWorldCoordinateX(anchorX);
            y = GetWorldCoordinateY(anchorY);
        }
        const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
        const int screen = portraitScreen ? engine.screenWidth : engine.screenHeight;
        const NativePoint offset = NativeScreenOffset();
        // The pivot is the part of the frame that lies on the anchor. With a factor of 2, an
        // anchor x of 100, a width of 60 and a pivot of 0.5, the left edge is 200 - 60 = 140 plus
        // the offset.
        const auto left = offset.x + static_cast<int>(static_cast<float>(x) * factor - frameWidth * pivotX);
        // The y is turned over, as it counts from the bottom and the native top from above: y 600
        // on a screen of 640 is 40 from the top.
        const auto top = offset.y + static_cast<int>(static_cast<float>(screen - y) * factor - frameHeight * pivotY);
        if (createOwnView)
            NativeUI().CreateView(left, top, static_cast<int>(frameWidth), static_cast<int>(frameHeight), viewId, "",
                                  nullptr, layoutOption);
    }
    return nullptr;
}

void HudMessageBubbleWidget::OnInitcompleted() {
    if (progressSlideDistance != 0) PlayHideProgressAnimation(true);
    BringNativeViewToFront();
    SetViewVisibility(true);
    // Text goes with the arrow: without one, the messages are not written.
    if (arrowItem.empty()) return;
    SetItemViewVisibility(arrowItem, true);
    // A bubble with an arrow and no text shows an empty line rather than reading past the list.
    UpdateMessage(messages.empty() ? std::string() : messages.front());
}

void HudMessageBubbleWidget::OnViewUnload() { NativeUI().UnloadView(GetViewId()); }

void HudMessageBubbleWidget::OnViewUpdate() {
    if (autoRemoveArmed && --autoRemoveCountdown == 0) {
        autoRemoveArmed = false;
        // The call may destroy the bubble, so its fields must not be touched afterwards; hence the
        // return ahead of the panel's countdown.
        return RemoveMessageBubble();
    }
    // The panel's countdown falls by two each update.
    CountDownProgress();
    CountDownProgress();
}

void HudMessageBubbleWidget::CountDownProgress() {
    // Hides once the count falls below 0. With a duration of 100 and two steps an update, 50
    // updates reach 0 and the 51st hides the panel.
    if (!progressShown || --progressCountdown >= 0) return;
    PlayHideProgressAnimation(false);
    progressShown = false;
}

void HudMessageBubbleWidget::RemoveMessageBubble() {
    // Stops a second entry, as when the delegate answers its notice by removing the bubble again.
    if (removing) return;
    removing = true;
    SetViewVisibility(false);
    NativeUI().UnloadView(GetViewId());
    // Told while the object still exists, since the steps after this can end it.
    if (delegate) delegate->RemovingMessageBubble(this);
    if (velisto::TWWidgetView* parent = holder.Get()) return parent->RemoveWidget(this);
    Destroy();
}

// Two forms share the panel, a meter with its texts or one plain line, and each clears what the
// other wrote. A call while the panel is up changes the content and restarts the countdown without
// sliding in again. The meter takes progress as given; the two counts are just joined, as in
// "3/10".
void HudMessageBubbleWidget::ShowMeterProgression(const std::string& message, const std::string& targetText,
                                                  const std::string& currentText, float progress, int duration,
                                                  bool showMeter) {
    if (showMeter) {
        UpdateQuestCompleteText("");
        SetItemViewVisibility("ProgressMeterBG", true);
        SetItemViewVisibility("ProgressMeter", true);
        SetMeterProgression("ProgressMeter", progress, false, GetViewId());
        UpdateProgressMeterText(currentText + "/" + targetText);
        UpdateProgressMessage(message);
    } else {
        UpdateProgressMeterText("");
        UpdateProgressMessage("");
        SetItemViewVisibility("ProgressMeterBG", false);
        SetItemViewVisibility("ProgressMeter", false);
        UpdateQuestCompleteText(message);
    }
    progressCountdown = duration;
    if (!progressShown) PlayShowProgressAnimation();
    progressShown = true;
}

void HudMessageBubbleWidget::HideMeterProgression() {
    if (!progressShown) return;
    PlayHideProgressAnimation(false);
    progressShown = false;
}

void HudMessageBubbleWidget::PlayShowProgressAnimation() {
    // AnimationDelegate hides the whole view after a slide out, so it has to be made visible again
    // before sliding in.
    SetViewVisibility(true);
    BringNativeViewToFront();
    NativeUI().PlayTranslateAnimation(GetViewId(), "", kShowProgress, progressSlideDistance, 0, 0, 0, 0, kSlideSeconds);
}

// Reverses the show slide: with a distance of 200 the panel goes from 0 to 200, and showing brings
// it from 200 back to 0.
void HudMessageBubbleWidget::PlayHideProgressAnimation(bool immediate) {
    NativeUI().PlayTranslateAnimation(GetViewId(), "", kHideProgress, 0, 0, progressSlideDistance, 0, 0,
                                      immediate ? 0.0F : kSlideSeconds);
}

// The view is hidden when the slide out is reported back, as hiding it at the start would cut the
// slide short.
void HudMessageBubbleWidget::AnimationDelegate(std::string animationName) {
    if (animationName == kHideProgress) SetViewVisibility(false);
}

} // namespace tarnwick
