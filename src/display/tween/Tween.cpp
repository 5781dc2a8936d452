/*
 * Plays one value from start to end over a number of frames, and finds eases by name or by number
 * in a single table. `Start` must come first, as it sets the ease and resets all the playback
 * state; after that each `Run` moves the frame on and sends the eased value to the update
 * receiver. `Run` does not call the completion itself: it returns true, and the caller then calls
 * `finishAndCleanUp`.
 */
#include "display/tween/Tween.h"

#include "display/tween/EaseNames.h"

#include <algorithm>

namespace velisto {
namespace {

// Each instantiation has its own static, so an ease is created when first asked for and is then
// handed out again each time.
template <class EaseClass>
TweenObject* Shared() {
    static auto* const ease = new EaseClass;
    return ease;
}

struct EaseRow {
    const char* name;
    // A function and not an object, so that the table can be constexpr and creates no ease until
    // one is looked up.
    TweenObject* (*make)();
};

// A row's index is the number by which animation files name the ease.
constexpr EaseRow kEases[] = {
    {kTweenEaseNone, &Shared<EaseNone>},
    {kTweenEaseInCubic, &Shared<EaseInCubic>},
    {kTweenEaseOutCubic, &Shared<EaseOutCubic>},
    {kTweenEaseInOutCubic, &Shared<EaseInOutCubic>},
    {kTweenEaseInQuad, &Shared<EaseInQuad>},
    {kTweenEaseOutQuad, &Shared<EaseOutQuad>},
    {kTweenEaseInOutQuad, &Shared<EaseInOutQuad>},
    {kTweenEaseInQuint, &Shared<EaseInQuint>},
    {kTweenEaseOutQuint, &Shared<EaseOutQuint>},
    {kTweenEaseInOutQuint, &Shared<EaseInOutQuint>},
    {kTweenEaseInBounce, &Shared<EaseInBounce>},
    {kTweenEaseOutBounce, &Shared<EaseOutBounce>},
    {kTweenEaseInOutBounce, &Shared<EaseInOutBounce>},
    {kTweenEaseInBack, &Shared<EaseInBack>},
    {kTweenEaseOutBack, &Shared<EaseOutBack>},
    {kTweenEaseInOutBack, &Shared<EaseInOutBack>},
    {kTweenEaseInExpo, &Shared<EaseInExpo>},
    {kTweenEaseOutExpo, &Shared<EaseOutExpo>},
    {kTweenEaseInOutExpo, &Shared<EaseInOutExpo>},
    {kTweenEaseInSine, &Shared<EaseInSine>},
    {kTweenEaseOutSine, &Shared<EaseOutSine>},
    {kTweenEaseInOutSine, &Shared<EaseInOutSine>},
    {kTweenEaseInCirc, &Shared<EaseInCirc>},
    {kTweenEaseOutCirc, &Shared<EaseOutCirc>},
    {kTweenEaseInOutCirc, &Shared<EaseInOutCirc>},
    {kTweenEaseInQuart, &Shared<EaseInQuart>},
    {kTweenEaseOutQuart, &Shared<EaseOutQuart>},
    {kTweenEaseInOutQuart, &Shared<EaseInOutQuart>},
    {kTweenEaseInElastic, &Shared<EaseInElastic>},
    {kTweenEaseOutElastic, &Shared<EaseOutElastic>},
    {kTweenEaseInOutElastic, &Shared<EaseInOutElastic>},
};

} // namespace

void Tween::Start(std::string_view easeName, float from, float to, int frames, Callback onComplete,
                  TweenUpdate onUpdate, float parameter) {
    ease = makeObjectOfClass(easeName);
    start = from;
    change = to - from;
    easeParameter = parameter;
    frameCount = std::max(frames, 0);
    completion = std::move(onComplete);
    update = std::move(onUpdate);
    // Taken once both callbacks are in place. A tween that never had a target must not count later
    // as one that has outlived it.
    hadTarget = HasTarget();
    currentFrame = 0;
    step = 1;
    paused = false;
    skipRequested = false;
}

// The ease and the numbers may stay, since `Start` overwrites them when the record is used again.
void Tween::Clear() {
    completion = nullptr;
    update = nullptr;
}

// The name must match exactly, including case. The table is searched once per `Start`, not on each
// frame.
Ref<TweenObject> Tween::makeObjectOfClass(std::string_view easeName) {
    for (const EaseRow& row : kEases) {
        if (easeName == row.name) return row.make();
    }
    return Shared<EaseNone>();
}

// The number is a row index, so 4 gives `kTweenEaseInQuad`; reordering the rows would change what
// existing numbers mean.
const char* Tween::EaseNameOfType(int type) {
    return type >= 0 && type < std::ssize(kEases) ? kEases[type].name : kTweenEaseNone;
}

// With 10 frames and a step of 3, the passes deliver frames 3, 6, 9 and 10, and the fifth returns
// true. A tween of 0 frames returns true at once, without an update, unless a skip was requested.
bool Tween::Run() {
    if (paused) return false;
    // Stepping back to one before the end makes the code below deliver the exact end value. A skip
    // requested during a pause waits here until the tween is unpaused.
    if (std::exchange(skipRequested, false)) currentFrame = frameCount - 1;
    if (currentFrame >= frameCount) return true;
    currentFrame += std::min(step, frameCount - currentFrame);
    update(ValueAt(currentFrame));
    return false;
}

void Tween::StartAndCompleteTween() const {
    update(ValueAt(0));
    update(ValueAt(frameCount));
    completion();
}

// At least 1, as a step of 0 would never reach the end and a negative one would run backwards.
// `Start` sets it back to 1.
void Tween::ChageProgressionUpdate(int framesPerPass) { step = std::max(framesPerPass, 1); }

bool Tween::BelongsTo(const CallbackTarget* target) const {
    // Without the null check, a null target would match every tween whose update receiver is empty
    // or dead.
    return target && (completion.HasTarget(target) || update.GetTarget() == target);
}

double Tween::ValueAt(int frame) const {
    // No ease is asked to work with a duration of 0; the value is then the end value, even for
    // frame 0.
    if (frameCount == 0) return static_cast<double>(start) + change;
    return ease->CalculatePositionWith(frame, start, change, frameCount, easeParameter);
}

} // namespace velisto
