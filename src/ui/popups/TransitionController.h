#pragma once

#include "ui/popups/TWInteractiveScreen.h"

namespace tarnwick {

/// The base of the announcement screens that grow in, stay a while, shrink away and lead on to something else.
/// Unlike a popup it goes straight onto the screen stack, dims nothing and takes touches while it moves.
class TransitionController : public TWInteractiveScreen {
public:
    /// Whether the unlock that is being announced leads on to the loyalty mall.
    static void SetShowLoyaltyMall(bool show) { showLoyaltyMall = show; }
    static bool GetShowLoyaltyMall() { return showLoyaltyMall; }

    void LoadContent() override;
    void UnloadContent() override;
    /// Leaves its transform on the matrix stack: a derived `Draw` wraps this in an `engine::matrix::Scope`.
    void Draw() override;
    /// Overridden to load what comes next.
    virtual void CloseExistingScreen();

    /// Starts the stay, after which the screen shrinks and closes.
    void TimeOut();
    void StartTweenIn();
    void StartTweenOut();
    void TweenInComplete() { tweenInCompleted = true; }
    void UpdatePopUpTweenCounter(float value) { popUpTweenCounter = value; }
    float GetPopupTweenCounter() const { return popUpTweenCounter; }
    void ApplyGLTransformations() const;
    bool getExitingPopUp() const { return exitingPopUp; }

protected:
    bool tweenInCompleted = false;
    bool exitingPopUp = false;

private:
    static bool showLoyaltyMall;

    float popUpTweenCounter = 0;
};

} // namespace tarnwick
