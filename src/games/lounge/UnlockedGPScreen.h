#pragma once

#include "ui/popups/TransitionController.h"

#include <vector>

namespace goldparlor {
class GoldParlorDefaultsVO;
}

namespace velisto {
class VLSBasicObject;
class VLSParticleEmitter;
} // namespace velisto

namespace tarnwick {

class TWAnimationSequenceV2;
class TWButton;

/// The lounge's unlock, the first card of its one-time reveal: a padlock breaks open among stars and balls. It times
/// out by itself, and its closing brings the pick-bonus card.
class UnlockedGPScreen : public TransitionController {
public:
    /// Puts the screen on the screen manager.
    static void Show();

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void Draw() override;
    void CloseExistingScreen() override;

    TWAnimationSequenceV2* getAnimationSequencer() const { return animationSequencer; }
    TWAnimationSequenceV2* getBallAnimationSequencer() const { return ballAnimationSequencer; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayouts();
    void AnimationCompleted();
    void BallAnimCompleted();

    std::vector<Weak<velisto::VLSParticleEmitter>> particleEmitters;
    std::string ballTexturePath;
    int tickCounter = 0;
    bool clockwiseGlowShown = true;
    bool lockSoundPending = true;
    Ref<TWAnimationSequenceV2> animationSequencer;
    Ref<TWAnimationSequenceV2> ballAnimationSequencer;
    Weak<velisto::VLSBasicObject> glowClockwise;
    Weak<velisto::VLSBasicObject> glowAntiClockwise;
};

/// The second card: a still picture of the lounge's pick bonus. It times out and brings the go-to-lounge card.
class GPPickBonusScreen : public TransitionController {
public:
    void LoadContent() override;
    void Draw() override;
    void CloseExistingScreen() override;
};

/// The last card but one: an invitation to go to the lounge now, or later. A themed lounge shows no buttons here: the
/// card times out into the themed lounge's announcement, the last card. The reveal holds the popups back until its
/// last card ends, by its close, its way into the lounge or a screen change that takes it away.
class GoToGPPopup : public TransitionController {
public:
    GoToGPPopup();
    ~GoToGPPopup() override;

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void Draw() override;
    void CloseExistingScreen() override;

    void TakeMeButtonAction();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayouts();

    Weak<TWButton> takeMeButton;
    Weak<TWButton> closeButton;
    bool musicFaded = false;
    bool standardFlow = true;
    /// The themed announcement follows this card, and ends the reveal in its place.
    bool handedOn = false;
    Ref<goldparlor::GoldParlorDefaultsVO> defaults;
};

/// The themed lounge's announcement, the last card of its reveal: the lounge's sign between two bouncing balls, with a
/// way into the lounge and a way out.
class RevivadUnlockScreen : public TransitionController {
public:
    RevivadUnlockScreen();
    ~RevivadUnlockScreen() override;

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void Draw() override;
    void CloseExistingScreen() override;

    void TakeMeBtnAction();

    TWAnimationSequenceV2* getAnimationSequencer() const { return animationSequencer; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayouts();
    void BallAnimCompleted();

    std::vector<Weak<velisto::VLSParticleEmitter>> particleEmitters;
    bool musicFaded = false;
    Ref<TWAnimationSequenceV2> animationSequencer;
};

} // namespace tarnwick
