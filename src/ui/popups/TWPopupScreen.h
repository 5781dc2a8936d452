#pragma once

#include "ui/popups/TWInteractiveScreen.h"

namespace tarnwick {

/// The base of every popup: it dims the screen, grows in, shrinks away, and swallows touches while it moves.
/// Show one through `TWPopupManager`. A derived popup calls this class's `LoadContent` first, then builds its content.
class TWPopupScreen : public TWInteractiveScreen {
public:
    explicit TWPopupScreen(bool applyTween = true) : applyTween(applyTween) {}

    /// Played by every popup as it loads and unloads; empty is silent.
    static std::string _popupEntrySound;
    static std::string _popupExitSound;

    void LoadContent() override;
    void UnloadContent() override;
    void Draw() override;
    void HiddenFrame() override { LeaveOnceShrunk(); }
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;
    /// Calls `ClosePopUp`, not the close button's callback, unless that button is hidden or disabled.
    void HandleBackButton() override;

    virtual void ClosePopUp();
    virtual void StartTweenIn();
    virtual void StartTweenOut();
    virtual void ApplyGLTransformations();
    /// Draws above the draw list, inside the popup's transform.
    virtual void DrawPopUp() {}
    virtual void PlayPopUpTweenInSound() {}
    virtual void PlayPopUpTweenOutSound() {}
    /// Asked of every queued popup by one that wants the stage to itself.
    virtual void Pause() {}
    virtual void Resume() {}

    void UpdatePopUpTweenCounter(float value) { popUpTweenCounter = value; }
    void PopUpTweenCompleted() { ScreenRevealed(); }
    bool IsPopUpTweening() const { return exitingPopUp || popUpTweenCounter < 1; }
    bool getExitingPopUp() const { return exitingPopUp; }
    /// Shrinking away, or asked to leave the stack.
    bool IsClosing() const { return exitingPopUp || exitRequested; }
    bool getApplyTween() const { return applyTween; }
    bool getShowBlackBG() const { return showBlackBG; }
    void setShowBlackBG(bool show) { showBlackBG = show; }
    /// An overlay popup is shown at once instead of waiting its turn.
    bool getOverlayPopUp() const { return overlayPopUp; }
    void setOverlayPopUp(bool overlay) { overlayPopUp = overlay; }
    /// How many popups were on screen when this one was shown.
    int getStackIndex() const { return stackIndex; }
    void setStackIndex(int index) { stackIndex = index; }

    /// Tells the player of something already given to them, as a new VIP tier: a reveal that empties the queue leaves
    /// it where it is, shown or waiting, for after the reveal.
    bool outlastsReveal = false;

protected:
    /// A button that closes the popup and becomes `closeButton`.
    velisto::EntryMaker<TWButton> AsCloseButton();

    Weak<TWButton> closeButton;
    /// 0 is gone, 1 is full size and fully dimmed.
    float popUpTweenCounter = 1;
    bool exitingPopUp = false;
    bool applyTween;

private:
    /// Asks to leave once closing has shrunk the popup to nothing; true when it has.
    bool LeaveOnceShrunk();

    bool showBlackBG = true;
    bool overlayPopUp = false;
    int stackIndex = 0;
};

} // namespace tarnwick
