/*
 * Plays the entries of a sequence one at a time, chaining delays and tweens through callbacks.
 * Pending callbacks are counted in `awaited`; when the last one has run, the turn ends and the
 * next entry starts. Frame playback and the entry and exit movements can overlap within a turn,
 * since each runs on its own timer.
 */
#include "ui/animation/TWAnimator.h"

#include "display/screens/VLSLayouter.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/tween/Tweener.h"
#include "ui/widgets/PlaySoundEffect.h"

#include <algorithm>

namespace velisto {

namespace {

// Capped before the cast, since converting a float beyond the int range is undefined; 12.9 gives
// 12, and zero, a negative or NaN gives 0.
int WholeFrames(float frames) {
    constexpr float kLongest = 1e6f;
    return frames > 0 ? static_cast<int>(std::min(frames, kLongest)) : 0;
}

} // namespace

TWAnimator::TWAnimator(VLSLayouter* layouter, AnimSequenceVO* sequence, Callback completeHandler)
    : layouter(layouter), sequence(sequence), completeHandler(std::move(completeHandler)) {}

Callback TWAnimator::Await(Step step) {
    ++awaited;
    return Callback(this, [this, step] {
        // The step runs before its own count is released, so whatever it awaits is already counted
        // and the turn can't end early.
        if (step) (this->*step)();
        if (--awaited == 0) CheckAndPlayNextAnimation();
    });
}

void TWAnimator::After(float frames, Step step) {
    if (frames > 0) {
        Tweener::AddDelay(WholeFrames(frames), Await(step));
    } else {
        (this->*step)();
    }
}

void TWAnimator::PlayAnimation() {
    // Leftover tweens go before the count is reset, otherwise their callbacks would lower the new
    // turn's count.
    Tweener::RemoveTweensInAScreen(this);
    awaited = passesPlayed = 0;
    if (!sequence || entryIndex >= sequence->entries.size()) {
        // Rewound before the handler runs, so a handler that plays again starts at the first
        // entry.
        entryIndex = 0;
        completeHandler();
        return;
    }
    entry = sequence->entries[entryIndex];
    object = layouter ? layouter->GetLayoutObjectByName<VLSBasicObject>(entry->animName) : nullptr;
    // Run through `Await`, so that a turn with nothing to wait for ends too.
    Await(object ? &TWAnimator::EntryTween : nullptr)();
}

void TWAnimator::CheckAndPlayNextAnimation() {
    ++entryIndex;
    PlayAnimation();
}

void TWAnimator::EntryTween() {
    object->SetAnimSpeed(0);
    object->SetFrame(0);
    // Set ahead of the tweens, which take the current scale as the value to arrive at.
    object->SetScaleFromCenter(entry->scale);
    if (entry->entryAction) TweenOffsets(*entry->entryAction->offset, true);
    After(entry->entryAction ? entry->entryAction->offsetTime : 0, &TWAnimator::Play);
}

void TWAnimator::Play() {
    object->SetVisible(true);
    if (entry->loopCount < 0) {
        object->SetAnimationLoopCount(VLSBasicObject::kLoopForever);
        object->SetAnimSpeed(entry->speed);
        object->SetAnimated(true);
        PlaySoundEffect(entry->soundEffect);
    } else {
        RepeatAnimation();
    }
    ExitTween();
}

void TWAnimator::RepeatAnimation() {
    PlaySoundEffect(entry->soundEffect);
    // For counted passes, `speed` is the length of all of them together: 90 with a loop count of 3
    // gives 30 frames a pass. A loop count of 0 still plays one pass.
    const int frames = WholeFrames(entry->speed / static_cast<float>(std::max(1, entry->loopCount)));
    Tweener::AddTween(kTweenEaseNone, 0, static_cast<float>(object->GetMaxFrames() - 1), frames,
                      Await(&TWAnimator::AnimCompleteHandle),
                      {this, [this](double frame) { object->SetFrame(static_cast<int>(frame)); }});
}

void TWAnimator::AnimCompleteHandle() {
    if (++passesPlayed < entry->loopCount) {
        RepeatAnimation();
    } else {
        object->SetVisible(false);
    }
}

void TWAnimator::ExitTween() {
    if (entry->exitAction) After(entry->exitAction->offsetTime, &TWAnimator::ExitOffsetTweenCompleteHandle);
}

void TWAnimator::ExitOffsetTweenCompleteHandle() { TweenOffsets(*entry->exitAction->offset, false); }

void TWAnimator::TweenOffsets(const TweenOffsetVO& offset, bool entering) {
    const auto tween = [&](float change, float current, void (VLSBasicObject::*set)(float)) {
        if (change == 0) return;
        // With a center of 200 and a change of -50, entering runs from 150 to 200 and leaving from
        // 200 to 150.
        const float away = current + change;
        Tweener::AddTween(kTweenEaseNone, entering ? away : current, entering ? current : away,
                          WholeFrames(offset.time), Await(),
                          {this, [this, set](double value) { (*object.*set)(static_cast<float>(value)); }});
    };
    tween(offset.x, object->GetCenterX(), &VLSBasicObject::SetCenterX);
    tween(offset.y, object->GetCenterY(), &VLSBasicObject::SetCenterY);
    tween(offset.scale, object->GetScaleFromCenter(), &VLSBasicObject::SetScaleFromCenter);
    tween(offset.alpha, object->GetAlpha(), &VLSBasicObject::SetAlpha);
}

} // namespace velisto
