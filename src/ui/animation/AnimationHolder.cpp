/*
 * Plays one action on one drawable, either at once or as a set of tweens. A table of properties
 * ties a change in the action to the getter and setter of the drawable, and both ways of playing
 * use it. `SetAnimationParams` sets the starting state and calls `Play`, which counts the tweens
 * it adds; the last completion reports to the owning sequence. Tweens are registered under the
 * holder itself, so pausing, skipping and removal reach them as a group.
 */
#include "ui/animation/AnimationHolder.h"

#include "display/sprites/VLSDrawable.h"
#include "display/tween/Tweener.h"
#include "ui/animation/ActionVO.h"

namespace tarnwick {

using velisto::Tweener;
using velisto::VLSDrawable;

namespace {

struct Property {
    double ActionVO::*change;
    float (*read)(VLSDrawable&);
    void (*write)(VLSDrawable&, float);

    // Changes are added to the value read at this moment: a centre x of 100 with a change of 20
    // gives 120.
    float ChangedValue(VLSDrawable& object, const ActionVO& action) const {
        return static_cast<float>(read(object) + action.*change);
    }
};

template <auto Getter, auto Setter>
constexpr Property Geometry(double ActionVO::*change) {
    return {change, [](VLSDrawable& object) -> float { return (object.*Getter)(); },
            [](VLSDrawable& object, float value) { (object.*Setter)(value); }};
}

template <float EngineColor4F::*Component>
constexpr Property Colour(double ActionVO::*change) {
    return {change, [](VLSDrawable& object) { return object.GetColor().*Component; },
            [](VLSDrawable& object, float value) {
                // The whole colour is read anew on each write, so that tweens of red and alpha
                // running side by side do not undo one another.
                EngineColor4F colour = object.GetColor();
                colour.*Component = value;
                object.SetColor(colour.r, colour.g, colour.b, colour.a);
            }};
}

constexpr Property kX = Geometry<&VLSDrawable::GetCenterX, &VLSDrawable::SetCenterX>(&ActionVO::x);
constexpr Property kY = Geometry<&VLSDrawable::GetCenterY, &VLSDrawable::SetCenterY>(&ActionVO::y);
constexpr Property kRed = Colour<&EngineColor4F::r>(&ActionVO::red);
constexpr Property kGreen = Colour<&EngineColor4F::g>(&ActionVO::green);
constexpr Property kBlue = Colour<&EngineColor4F::b>(&ActionVO::blue);
constexpr Property kAlpha = Colour<&EngineColor4F::a>(&ActionVO::alpha);
constexpr Property kRotation = Geometry<&VLSDrawable::GetRotation, &VLSDrawable::SetRotation>(&ActionVO::rotation);
constexpr Property kScale =
    Geometry<&VLSDrawable::GetScaleFromCenter, &VLSDrawable::SetScaleFromCenter>(&ActionVO::scale);
constexpr Property kXScale =
    Geometry<&VLSDrawable::GetXScale, &VLSDrawable::SetXScaleFromCenter>(&ActionVO::horizontalScale);
constexpr Property kYScale =
    Geometry<&VLSDrawable::GetYScale, &VLSDrawable::SetYScaleFromCenter>(&ActionVO::verticalScale);

constexpr Property kProperties[] = {kX, kY, kRed, kGreen, kBlue, kAlpha, kRotation, kScale, kXScale, kYScale};

// Other non-zero directions, such as 2, start no frames, though `Play` still waits out the
// duration for them.
bool PlaysFrames(const ActionVO& action) {
    return action.direction == ActionVO::kForwards || action.direction == ActionVO::kBackwards;
}

void ApplyVisibility(VLSDrawable& object, const ActionVO& action) {
    if (action.visibility != ActionVO::kKeep) object.SetVisible(action.visibility != 0);
}

void ApplyFrameSpeed(VLSDrawable& object, const ActionVO& action, int speedFactor) {
    if (action.animationSpeed > 0) object.SetAnimSpeed(static_cast<float>(action.animationSpeed * speedFactor));
}

void StartFrames(VLSDrawable& object, const ActionVO& action, int speedFactor) {
    const bool backwards = action.direction == ActionVO::kBackwards;
    object.SetAnimated(true);
    object.SetAnimReverse(backwards);
    object.SetAnimationLoopCount(action.loopCount);
    ApplyFrameSpeed(object, action, speedFactor);
    // A reversed animation starts on its last frame, 9 of 10 frames counted from 0. This replaces
    // a frame set earlier by `SetAnimationParams`.
    if (backwards) object.SetFrame(object.GetMaxFrames() - 1);
}

// 0 clears both flips. 1 and 2 set their own axis and leave the other as it was, 3 sets both, and
// other values change nothing.
void ApplyFlip(VLSDrawable& object, int flip) {
    if (flip == 0 || flip == 1 || flip == 3) object.SetFlipHorizontal(flip != 0);
    if (flip == 0 || flip == 2 || flip == 3) object.SetFlipVertical(flip != 0);
}

} // namespace

TWAnimationSequenceV2::AnimationHolder::AnimationHolder(bool skipping, int speedFactor, TWAnimationSequenceV2* owner)
    : skipping(skipping), speedFactor(speedFactor), owner(owner) {}

// The tween callbacks point at this holder, so they have to go before it does.
TWAnimationSequenceV2::AnimationHolder::~AnimationHolder() { Tweener::RemoveTweensInAScreen(this); }

void TWAnimationSequenceV2::AnimationHolder::ApplyAtOnce(VLSDrawable& object, const ActionVO& action, int speedFactor) {
    for (const Property& property : {kX, kY, kRed, kGreen, kBlue, kAlpha, kRotation}) {
        property.write(object, property.ChangedValue(object, action));
    }
    ApplyVisibility(object, action);
    object.SetAnimated(action.direction != 0);
    if (PlaysFrames(action)) StartFrames(object, action, speedFactor);
    // Comes after `StartFrames` so that the action's own frame is the one shown; single-frame
    // objects are left alone.
    if (action.direction == ActionVO::kForwards && object.GetMaxFrames() >= 2) object.SetFrame(action.frame);

    for (const Property& scale : {kScale, kXScale, kYScale}) {
        if (action.*scale.change == 0) continue;
        scale.write(object, scale.ChangedValue(object, action));
        // One scale change is applied at most, with the uniform scale first: 0.5 for `scale` and
        // 0.2 for `horizontalScale` applies just the 0.5. `Play` differs and tweens each non-zero
        // one.
        break;
    }
    ApplyFlip(object, action.flip);
}

void TWAnimationSequenceV2::AnimationHolder::Restart(bool isSkipping, int factor) {
    skipping = isSkipping;
    speedFactor = factor;
    runningTweens = 0;
    duration = 0;
    activeAction = nullptr;
    // Without an object the value callback in `Play` writes nothing, and `SpeedUp` stops before it
    // needs the duration or the action.
    object = nullptr;
}

void TWAnimationSequenceV2::AnimationHolder::SetAnimationParams(VLSDrawable* animatedObject, const ActionVO* action,
                                                                int frames) {
    object = animatedObject;
    activeAction = action;
    duration = frames;
    if (object->GetMaxFrames() >= 2 && action->frame != ActionVO::kKeep) object->SetFrame(action->frame);
    ApplyVisibility(*object, *action);
    if (PlaysFrames(*action)) StartFrames(*object, *action, speedFactor);
    Play();
}

void TWAnimationSequenceV2::AnimationHolder::Play() {
    const ActionVO& action = *activeAction;
    const Callback onComplete(this, &AnimationHolder::TweenCompleteHandle);
    object->SetDuration(static_cast<float>(duration));

    // A full tween pool completes a tween as it is added, so the start itself counts as one until all are in.
    runningTweens = 1;
    // Changes of x and alpha with direction 1 bring the count to 4: the start, two tweens and the
    // delay. The callback may hold `property` by reference because the table is static.
    for (const Property& property : kProperties) {
        if (action.*property.change == 0) continue;
        ++runningTweens;
        Tweener::AddTween(action.easeName, property.read(*object), property.ChangedValue(*object, action), duration,
                          onComplete, {this, [this, &property](double value) {
                                           if (object) property.write(*object, static_cast<float>(value));
                                       }});
    }
    // Frames have no tween of their own, so a delay keeps the action running for its full
    // duration.
    if (action.direction != 0) {
        ++runningTweens;
        Tweener::AddDelay(duration, onComplete);
    }
    // Skipping and speeding up act on tweens that already exist, so both wait until all are added.
    // The start's own count is released last, which keeps completions during a skip from ending
    // the holder early.
    if (skipping) Skip();
    if (speedFactor != 1) SpeedUp(speedFactor);
    TweenCompleteHandle();
}

void TWAnimationSequenceV2::AnimationHolder::TweenCompleteHandle() {
    if (--runningTweens > 0 || !owner) return;
    // The owner may let go of its reference in `HolderEnded`; this one keeps the holder alive
    // until the call returns.
    const Ref<AnimationHolder> keepAlive = this;
    owner->HolderEnded(this);
}

void TWAnimationSequenceV2::AnimationHolder::Pause() { Tweener::PauseTweensInAScreen(this); }

void TWAnimationSequenceV2::AnimationHolder::Resume() { Tweener::UnpauseTweensInAScreen(this); }

void TWAnimationSequenceV2::AnimationHolder::Skip() {
    skipping = true;
    if (object) object->SetDuration(1);
    Tweener::SkipTweensInAScreen(this);
}

void TWAnimationSequenceV2::AnimationHolder::SpeedUp(int factor) {
    speedFactor = factor;
    Tweener::SpeedUpTweensInAScreen(this, factor);
    if (!object) return;
    // The factor must not be 0. Division drops the remainder, so 30 frames at factor 4 give 7. It
    // starts from the unscaled `duration`, so going from factor 2 to 4 gives 15 and then 7,
    // without compounding.
    const int wholeFrames = duration / factor;
    object->SetDuration(static_cast<float>(wholeFrames));
    if (PlaysFrames(*activeAction)) ApplyFrameSpeed(*object, *activeAction, factor);
}

} // namespace tarnwick
