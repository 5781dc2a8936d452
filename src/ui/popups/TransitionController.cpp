#include "ui/popups/TransitionController.h"

#include "display/tween/Tweener.h"
#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/ScreenArea.h"
#include "ui/widgets/TWButton.h"

namespace tarnwick {

using velisto::Tweener;

namespace {

constexpr int kGrowFrames = 50;
constexpr int kStayFrames = 210;
constexpr int kShrinkFrames = 15;

} // namespace

bool TransitionController::showLoyaltyMall = false;

void TransitionController::LoadContent() {
    StartTweenIn();
    velisto::PlaySoundEffect("PopTweenIn.mp3");
}

void TransitionController::UnloadContent() { Tweener::RemoveTweensInAScreen(this); }

void TransitionController::StartTweenIn() {
    Tweener::AddTween(velisto::kTweenEaseOutBack, 0, 1, kGrowFrames,
                      Callback(this, &TransitionController::TweenInComplete),
                      {this, &TransitionController::UpdatePopUpTweenCounter});
}

void TransitionController::TimeOut() {
    Tweener::AddDelay(kStayFrames, Callback(this, &TransitionController::StartTweenOut));
}

void TransitionController::StartTweenOut() {
    Tweener::AddTween(velisto::kTweenEaseNone, 1, 0, kShrinkFrames,
                      Callback(this, &TransitionController::CloseExistingScreen),
                      {this, &TransitionController::UpdatePopUpTweenCounter});
}

void TransitionController::CloseExistingScreen() {
    Tweener::RemoveTweensInAScreen(this);
    ExitScreen();
}

// The cards that wait for the player (the mall's and the lounge's invitations, the themed lounge's announcement) stand
// over the invisible placeholder that holds every popup back, and answered the back key with nothing: a player who
// pressed it met no way out, and the placeholder stayed. The back key does what the card's close button does, once
// that button shows and answers, and so ends the reveal; a card without one still leads on by itself.
void TransitionController::HandleBackButton() {
    TWButton* close = GetButtonByName("CloseBtn");
    if (close && close->IsVisible() && !close->IsDisabled()) close->ProcessButton();
}

void TransitionController::ApplyGLTransformations() const { velisto::ScaleAboutScreenCenter(popUpTweenCounter); }

void TransitionController::Draw() {
    ApplyGLTransformations();
    TWInteractiveScreen::Draw();
}

} // namespace tarnwick
