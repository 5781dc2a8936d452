/*
 * Scales a whole screen up when it loads and down before it closes, through one counter that the
 * tweens write and `Draw` applies. The end of the growth only sets a flag; the stay begins when
 * `TimeOut` is called, and from there the delay leads to `StartTweenOut` and that to
 * `CloseExistingScreen`.
 */
#include "ui/popups/TransitionController.h"

#include "display/tween/Tweener.h"
#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/ScreenArea.h"

namespace tarnwick {

using velisto::Tweener;

namespace {

constexpr int kTransitionGrowFrames = 50;
constexpr int kStayFrames = 210;
constexpr int kTransitionShrinkFrames = 15;

} // namespace

bool TransitionController::showLoyaltyMall = false;

void TransitionController::LoadContent() {
    StartTweenIn();
    velisto::PlaySoundEffect("PopTweenIn.mp3");
}

void TransitionController::UnloadContent() { Tweener::RemoveTweensInAScreen(this); }

void TransitionController::StartTweenIn() {
    // The back ease overshoots its end value, so the counter passes 1 for a moment and the screen
    // is drawn slightly too large before it settles.
    Tweener::AddTween(velisto::kTweenEaseOutBack, 0, 1, kTransitionGrowFrames,
                      Callback(this, &TransitionController::TweenInComplete),
                      {this, &TransitionController::UpdatePopUpTweenCounter});
}

void TransitionController::TimeOut() {
    Tweener::AddDelay(kStayFrames, Callback(this, &TransitionController::StartTweenOut));
}

void TransitionController::StartTweenOut() {
    Tweener::AddTween(velisto::kTweenEaseNone, 1, 0, kTransitionShrinkFrames,
                      Callback(this, &TransitionController::CloseExistingScreen),
                      {this, &TransitionController::UpdatePopUpTweenCounter});
}

void TransitionController::CloseExistingScreen() {
    Tweener::RemoveTweensInAScreen(this);
    ExitScreen();
}

void TransitionController::ApplyGLTransformations() const { velisto::ScaleAboutScreenCenter(popUpTweenCounter); }

void TransitionController::Draw() {
    // The scale has to be on the matrix before the base class draws, as it affects only what is
    // drawn after it.
    ApplyGLTransformations();
    TWInteractiveScreen::Draw();
}

} // namespace tarnwick
