#pragma once

#include "display/tween/TweenObject.h"
#include "display/tween/TweenUpdate.h"
#include "engine/base/Ref.h"

#include <string_view>

namespace velisto {

/// One running tween of the `Tweener` pool. The pool keeps ended records and starts them again, so that a steady
/// frame allocates nothing.
class Tween : public EngineObject {
public:
    /// Everything of a tween before it, if any, is forgotten.
    void Start(std::string_view easeName, float from, float to, int frames, Callback onComplete, TweenUpdate onUpdate,
               float parameter);
    /// Lets go of the callbacks, and of whatever they hold.
    void Clear();

    /// Linear for an unknown name. Eases hold nothing, so each name has one, shared by every tween.
    static Ref<TweenObject> makeObjectOfClass(std::string_view easeName);
    /// Linear for an unknown number.
    static const char* EaseNameOfType(int type);

    /// One step; true when the tween had already delivered its last value.
    bool Run();
    void finishAndCleanUp() const { completion(); }
    /// Delivers the first and the last value and completes.
    void StartAndCompleteTween() const;

    void SetPaused(bool isPaused) { paused = isPaused; }
    void SkipTween() { skipRequested = true; }
    void ChageProgressionUpdate(int framesPerPass);

    bool BelongsTo(const CallbackTarget* target) const;
    bool HasOutlivedItsTarget() const { return hadTarget && !HasTarget(); }

private:
    bool HasTarget() const { return completion || update.GetTarget(); }
    double ValueAt(int frame) const;

    Ref<TweenObject> ease;
    float start = 0;
    float change = 0;
    float easeParameter = 0;
    int frameCount = 0;
    Callback completion;
    TweenUpdate update;
    bool hadTarget = false;
    int currentFrame = 0;
    int step = 1;
    bool paused = false;
    bool skipRequested = false;
};

} // namespace velisto
