#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Weak.h"
#include "ui/animation/AnimSequenceVO.h"

namespace velisto {

class VLSBasicObject;
class VLSLayouter;

/// Plays one sequence of a `TWAnimationSequencer`. An entry's turn is over once it has stopped moving and, unless it
/// animates for ever, has played all its passes.
class TWAnimator : public EngineObject {
public:
    TWAnimator(VLSLayouter* layouter, AnimSequenceVO* sequence, Callback completeHandler);

    void PlayAnimation();

    const Callback& getCompleteHandler() const { return completeHandler; }
    void setCompleteHandler(Callback handler) { completeHandler = std::move(handler); }
    AnimSequenceVO* getAnimationSequence() const { return sequence; }
    void setAnimationSequence(AnimSequenceVO* newSequence) { sequence = newSequence; }

private:
    using Step = void (TWAnimator::*)();

    void EntryTween();
    void Play();
    void RepeatAnimation();
    void AnimCompleteHandle();
    void ExitTween();
    void ExitOffsetTweenCompleteHandle();
    void CheckAndPlayNextAnimation();

    void TweenOffsets(const TweenOffsetVO& offset, bool entering);
    void After(float frames, Step step);
    /// A callback that the turn waits for.
    Callback Await(Step step = nullptr);

    Weak<VLSLayouter> layouter;
    Ref<AnimSequenceVO> sequence;
    Callback completeHandler;
    std::size_t entryIndex = 0;
    Ref<AnimDataVO> entry;
    Ref<VLSBasicObject> object;
    int passesPlayed = 0;
    int awaited = 0;
};

} // namespace velisto
