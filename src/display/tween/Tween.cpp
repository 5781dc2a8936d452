#include "display/tween/Tween.h"

#include "display/tween/EaseNames.h"

#include <algorithm>

namespace velisto {
namespace {

template <class EaseClass>
Ref<TweenObject> Make() {
    return MakeRef<EaseClass>();
}

struct EaseRow {
    const char* name;
    Ref<TweenObject> (*make)();
};

// A row's index is the number by which animation files name the ease.
constexpr EaseRow kEases[] = {
    {kTweenEaseNone, &Make<EaseNone>},
    {kTweenEaseInCubic, &Make<EaseInCubic>},
    {kTweenEaseOutCubic, &Make<EaseOutCubic>},
    {kTweenEaseInOutCubic, &Make<EaseInOutCubic>},
    {kTweenEaseInQuad, &Make<EaseInQuad>},
    {kTweenEaseOutQuad, &Make<EaseOutQuad>},
    {kTweenEaseInOutQuad, &Make<EaseInOutQuad>},
    {kTweenEaseInQuint, &Make<EaseInQuint>},
    {kTweenEaseOutQuint, &Make<EaseOutQuint>},
    {kTweenEaseInOutQuint, &Make<EaseInOutQuint>},
    {kTweenEaseInBounce, &Make<EaseInBounce>},
    {kTweenEaseOutBounce, &Make<EaseOutBounce>},
    {kTweenEaseInOutBounce, &Make<EaseInOutBounce>},
    {kTweenEaseInBack, &Make<EaseInBack>},
    {kTweenEaseOutBack, &Make<EaseOutBack>},
    {kTweenEaseInOutBack, &Make<EaseInOutBack>},
    {kTweenEaseInExpo, &Make<EaseInExpo>},
    {kTweenEaseOutExpo, &Make<EaseOutExpo>},
    {kTweenEaseInOutExpo, &Make<EaseInOutExpo>},
    {kTweenEaseInSine, &Make<EaseInSine>},
    {kTweenEaseOutSine, &Make<EaseOutSine>},
    {kTweenEaseInOutSine, &Make<EaseInOutSine>},
    {kTweenEaseInCirc, &Make<EaseInCirc>},
    {kTweenEaseOutCirc, &Make<EaseOutCirc>},
    {kTweenEaseInOutCirc, &Make<EaseInOutCirc>},
    {kTweenEaseInQuart, &Make<EaseInQuart>},
    {kTweenEaseOutQuart, &Make<EaseOutQuart>},
    {kTweenEaseInOutQuart, &Make<EaseInOutQuart>},
    {kTweenEaseInElastic, &Make<EaseInElastic>},
    {kTweenEaseOutElastic, &Make<EaseOutElastic>},
    {kTweenEaseInOutElastic, &Make<EaseInOutElastic>},
};

} // namespace

Tween::Tween(std::string_view easeName, float from, float to, int frames, Callback onComplete, TweenUpdate onUpdate,
             float parameter)
    : ease(makeObjectOfClass(easeName)), start(from), change(to - from), easeParameter(parameter),
      frameCount(std::max(frames, 0)), completion(std::move(onComplete)), update(std::move(onUpdate)),
      hadTarget(HasTarget()) {}

Ref<TweenObject> Tween::makeObjectOfClass(std::string_view easeName) {
    for (const EaseRow& row : kEases) {
        if (easeName == row.name) return row.make();
    }
    return Make<EaseNone>();
}

const char* Tween::EaseNameOfType(int type) {
    return type >= 0 && type < std::ssize(kEases) ? kEases[type].name : kTweenEaseNone;
}

bool Tween::Run() {
    if (paused) return false;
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

void Tween::ChageProgressionUpdate(int framesPerPass) { step = std::max(framesPerPass, 1); }

bool Tween::BelongsTo(const CallbackTarget* target) const {
    return target && (completion.HasTarget(target) || update.GetTarget() == target);
}

double Tween::ValueAt(int frame) const {
    if (frameCount == 0) return static_cast<double>(start) + change;
    return ease->CalculatePositionWith(frame, start, change, frameCount, easeParameter);
}

} // namespace velisto
