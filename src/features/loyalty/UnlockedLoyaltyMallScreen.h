#pragma once

#include "engine/base/Geometry.h"
#include "ui/popups/TransitionController.h"

namespace velisto {
class VLSBasicObject;
}

namespace tarnwick {

class TWAnimationSequenceV2;
class TWButton;

/// The first card of the loyalty mall's one-time reveal: the unlocked mall among turning glows. It times out by itself
/// and brings the buy-coins card.
class UnlockedLoyaltyMallScreen : public TransitionController {
public:
    /// Puts the screen on the screen manager.
    static void Show();

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void Draw() override;
    void CloseExistingScreen() override;
    TWAnimationSequenceV2* getAnimationSequencer() const { return animationSequencer; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void AnimationCompleted();

    int frameCounter = 0;
    bool lockSoundPending = true;
    Weak<velisto::VLSBasicObject> glowClockwise;
    Weak<velisto::VLSBasicObject> glowAntiClockwise;
    Ref<TWAnimationSequenceV2> animationSequencer;
    bool clockwiseShown = true;
};

/// The second card: coins bought earn mall points. It times out and brings the invitation.
class BuyCoinsToEarnScreen : public TransitionController {
public:
    void LoadContent() override;
    void Draw() override;
    void CloseExistingScreen() override;
};

/// The invitation into the mall. A picture scrolls by first, with both buttons held back until it has.
class TakeMeToTheMallScreen : public TransitionController {
public:
    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void Draw() override;
    void CloseExistingScreen() override;

    void TakeMeToMallBtnAction();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ScrollTweenUpdate(float value);
    void ScrollTweenComplete();
    void LoadLM();

    EngineRect clipRect;
    velisto::Owned<velisto::VLSBasicObject> scrollImage;
    bool horizontalMode = false;
    Weak<TWButton> takeMeButton;
    Weak<TWButton> closeButton;
    Weak<velisto::VLSBasicObject> glare;
    Weak<velisto::VLSBasicObject> bag;
    bool scrollStarted = false;
    float scrollCounter = 0;
    int bagCountdown = 0;
};

} // namespace tarnwick
