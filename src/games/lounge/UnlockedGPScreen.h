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

/// The last card: an invitation to go to the lounge now, or later. A themed lounge shows no buttons here: the card
/// times out into the themed lounge's announcement. However it goes, its end ends the reveal, which holds the popups
/// back until then.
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
    Ref<goldparlor::GoldParlorDefaultsVO> defaults;
};

} // namespace tarnwick
