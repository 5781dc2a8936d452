#pragma once

#include "engine/base/Callback.h"

namespace velisto {

class VLSBasicObject;

/// The pool of glides, at most one to an object: each frame a glide takes the object's centre 1/divisor of the way
/// that is left, and ends within 0.1 of its goal. Both callbacks receive the object.
class VLSTweener {
public:
    static void AddTween(VLSBasicObject* object, float x, float y, int divisor, Callback onComplete = {},
                         Callback onUpdate = {});
    static void UpdateTweens();

    static bool IsTweenActiveForObject(const VLSBasicObject* object);
    static bool IsTweenerActive();
    /// Removal calls nothing.
    static bool RemoveTweenOfObject(const VLSBasicObject* object);
    static void RemoveAllTweens();
    static void PauseTweensInAScreen(const CallbackTarget* target);
    static void UnpauseTweensInAScreen(const CallbackTarget* target);
};

} // namespace velisto
