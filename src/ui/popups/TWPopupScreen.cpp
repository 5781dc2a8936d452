/*
 * Gives popups their life on screen, driven by one counter that sets both size and dimming.
 * `LoadContent` starts the growing tween, `ClosePopUp` marks the popup as closing and starts the
 * shrinking one, and the next frame that finds the counter at 0 asks the screen to leave.
 * `UnloadContent` then reports to the manager, which can bring up the next popup.
 */
#include "ui/popups/TWPopupScreen.h"

#include "display/tween/Tweener.h"
#include "engine/graphics/MatrixStack.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/ScreenArea.h"

namespace tarnwick {

using velisto::Tweener;

namespace {

constexpr float kDimAlpha = 0.8f;
constexpr int kGrowFrames = 30;
constexpr int kShrinkFrames = 6;

} // namespace

std::string TWPopupScreen::_popupEntrySound;
std::string TWPopupScreen::_popupExitSound;

void TWPopupScreen::LoadContent() {
    TWPopupManager::GetInstance()->TWPopupOpened();
    if (applyTween) StartTweenIn();
    velisto::PlaySoundEffect(_popupEntrySound);
}

void TWPopupScreen::UnloadContent() {
    // The tweens call back into this popup, so they go before its content does.
    Tweener::RemoveTweensInAScreen(this);
    TWInteractiveScreen::UnloadContent();
    TWPopupManager::GetInstance()->RemovePopup(this);
    velisto::PlaySoundEffect(_popupExitSound);
}

void TWPopupScreen::StartTweenIn() {
    PlayPopUpTweenInSound();
    popUpTweenCounter = 0;
    // Once the popup is closing, the way out alone sets its size.
    const auto grow = [this](double value) {
        if (!exitingPopUp) UpdatePopUpTweenCounter(static_cast<float>(value));
    };
    Tweener::AddTween(velisto::kTweenEaseOutBack, 0, 1, kGrowFrames,
                      Callback(this, &TWPopupScreen::PopUpTweenCompleted), {this, grow});
}

void TWPopupScreen::StartTweenOut() {
    PlayPopUpTweenOutSound();
    // Starts from full size even when the popup is closed halfway through growing.
    Tweener::AddTween(velisto::kTweenEaseNone, 1, 0, kShrinkFrames, {},
                      {this, &TWPopupScreen::UpdatePopUpTweenCounter});
}

// The popup is marked as closing before it tells, so that whoever hears of the close can tell it from the popups
// that stay open.
void TWPopupScreen::ClosePopUp() {
    if (applyTween) {
        exitingPopUp = true;
    } else {
        ExitScreen();
    }
    TWPopupManager::GetInstance()->TWPopupClosed();
    if (applyTween) StartTweenOut();
}

velisto::EntryMaker<TWButton> TWPopupScreen::AsCloseButton() {
    // Storing the button lets `HandleBackButton` see whether closing is currently allowed.
    return AsButton({this, &TWPopupScreen::ClosePopUp}).Into(closeButton);
}

void TWPopupScreen::ApplyGLTransformations() { velisto::ScaleAboutScreenCenter(popUpTweenCounter); }

bool TWPopupScreen::LeaveOnceShrunk() {
    // The closing mark is needed because the counter is also 0 when the popup starts to grow.
    if (!exitingPopUp || popUpTweenCounter != 0) return false;
    ExitScreen();
    return true;
}

void TWPopupScreen::Draw() {
    if (LeaveOnceShrunk()) return;
    // Drawn before the transform, so the dimming covers the window at any popup size. Halfway, its
    // alpha is 0.8 * 0.5 = 0.4.
    if (showBlackBG) velisto::Darken(velisto::WindowArea(), kDimAlpha * popUpTweenCounter);

    // Restores the matrix when `Draw` returns, so the scale does not reach other screens.
    const engine::matrix::Scope scope;
    if (applyTween) ApplyGLTransformations();
    TWInteractiveScreen::Draw();
    DrawPopUp();
}

bool TWPopupScreen::HandleTouchAtX(int x, int y) {
    // True without asking the touch list means that the touch is swallowed.
    return IsPopUpTweening() || TWInteractiveScreen::HandleTouchAtX(x, y);
}

bool TWPopupScreen::HandleTouchMoveAtX(int x, int y) {
    return IsPopUpTweening() || TWInteractiveScreen::HandleTouchMoveAtX(x, y);
}

bool TWPopupScreen::HandleTouchEndAtX(int x, int y) {
    return IsPopUpTweening() || TWInteractiveScreen::HandleTouchEndAtX(x, y);
}

void TWPopupScreen::HandleBackButton() {
    // A popup that has no close button is not locked, so the back key closes it.
    const bool locked = closeButton && (!closeButton->IsVisible() || closeButton->IsDisabled());
    if (!exitingPopUp && !locked) ClosePopUp();
}

} // namespace tarnwick
