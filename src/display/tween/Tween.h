#pragma once

#include "display/tween/TweenObject.h"
#include "display/tween/TweenUpdate.h"
#include "engine/base/Ref.h"

#include <string_view>

namespace velisto {

/// One running tween of the `Tweener` pool.
class Tween : public EngineObject {
public:
    Tween(std::string_view easeName, float from, float to, int frames, Callback onComplete, TweenUpdate onUpdate,
          float parameter);

    /// Linear for an unknown name.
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
