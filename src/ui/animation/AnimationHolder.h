#pragma once

#include "ui/animation/TWAnimationSequenceV2.h"

namespace tarnwick {

/// Plays one action on one object, with a tween for each property that the action changes.
class TWAnimationSequenceV2::AnimationHolder : public EngineObject {
public:
    AnimationHolder(bool skipping, int speedFactor, TWAnimationSequenceV2* owner);
    ~AnimationHolder() override;

    /// Applies an action at once, as an initial state.
    static void ApplyAtOnce(velisto::VLSDrawable& object, const ActionVO& action, int speedFactor);

    /// Makes an idle holder new, for another action.
    void Restart(bool isSkipping, int factor);
    /// Starts the action, for that many frames. The holder leaves its owner's list with its last tween.
    void SetAnimationParams(velisto::VLSDrawable* animatedObject, const ActionVO* action, int frames);
    void Pause();
    void Resume();
    void Skip();
    void SpeedUp(int factor);

private:
    void Play();
    void TweenCompleteHandle();

    bool skipping;
    int speedFactor;
    int runningTweens = 0;
    int duration = 0;
    Weak<TWAnimationSequenceV2> owner;
    Ref<const ActionVO> activeAction;
    Weak<velisto::VLSDrawable> object;
};

} // namespace tarnwick
