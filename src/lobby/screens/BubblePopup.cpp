/*
 * Moves a bubble through growing, open and shrinking with one tween routine and two flags. Closing
 * starts the shrink, and the base class closes the popup only once that tween completes.
 */
#include "lobby/screens/BubblePopup.h"

#include "display/tween/Tweener.h"

namespace tarnwick {

namespace {

constexpr int kGrowFrames = 15;
constexpr int kShrinkFrames = 10;

} // namespace

BubblePopup::BubblePopup(std::string layout, std::string bubbleName, int autoCloseTicks, bool applyTween)
    : TWPopupScreen(applyTween), layout(std::move(layout)), bubbleName(std::move(bubbleName)),
      autoCloseTicks(autoCloseTicks) {
    setShowBlackBG(false);
}

void BubblePopup::LoadContent() {
    TWPopupScreen::LoadContent();
    LoadLayout(layout, 1);
    bubble = GetLayoutObjectByName<velisto::VLSBasicObject>(bubbleName);
    TweenBubble(0, 1, kGrowFrames);
}

void BubblePopup::Update(std::int64_t milliseconds) {
    TWPopupScreen::Update(milliseconds);
    // Counts calls of Update, not milliseconds. A start value of zero or less disables the timer.
    if (autoCloseTicks > 0 && --autoCloseTicks == 0) ClosePopUp();
}

bool BubblePopup::HandleTouchEndAtX(int x, int y) {
    const bool taken = TWPopupScreen::HandleTouchEndAtX(x, y);
    // The base class handles the tap first. Without a bubble, every tap counts as beside it.
    if (!isTweening && !(bubble && bubble->ContainsPoint(x, y))) ClosePopUp();
    return taken;
}

void BubblePopup::ClosePopUp() {
    if (!isTweening) Shrink();
}

void BubblePopup::Shrink() {
    isClosing = true;
    TweenBubble(1, 0, kShrinkFrames);
}

void BubblePopup::TweenBubble(float from, float to, int frames) {
    // Applies the starting scale at once, without waiting for the tween's first update.
    if (bubble) bubble->SetScaleFromCenter(from);
    velisto::Tweener::AddTween("EaseOutSine", from, to, frames, {this, &BubblePopup::BubbleTweenComplete},
                               {this, &BubblePopup::BubbleTweenUpdate});
    isTweening = true;
}

void BubblePopup::BubbleTweenUpdate(double scale) {
    if (bubble) bubble->SetScaleFromCenter(static_cast<float>(scale));
}

void BubblePopup::BubbleTweenComplete() {
    isTweening = false;
    // Both tweens end here, and isClosing tells them apart. The base version is named explicitly
    // because this class's override would start another shrink.
    if (isClosing) TWPopupScreen::ClosePopUp();
}

} // namespace tarnwick
