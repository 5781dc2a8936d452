#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EngineObject.h"

#include <cmath>

namespace tarnwick {

/// A number that eases from where it stands to a target over a given number of updates, along a quarter sine: the
/// pots of the lounge tick with it between two polls. A new one stands still at its value.
template <class T>
class TWGPNumberIncrementer : public EngineObject {
public:
    explicit TWGPNumberIncrementer(T value = T{}) : startValue(value), targetValue(value), currentValue(value) {}

    /// Jumps to the value; a run in progress goes on from there.
    void ChangeStartingValue(T value) { startValue = currentValue = value; }
    /// Starts a run from the current value that reaches the target on the `steps`-th update.
    void UpdateTo(T target, int steps) {
        startValue = currentValue;
        targetValue = target;
        step = 0;
        stepCount = steps;
    }
    T GetValue() const { return currentValue; }
    /// Called once, when a run reaches its target.
    void SetCompletion(Callback callback) { onComplete = std::move(callback); }

    void Update() {
        if (step < stepCount - 1) {
            ++step;
            // Single precision, as the pots have always been shown: only the last step lands exactly.
            const float degrees = static_cast<float>(step) * 90 / static_cast<float>(stepCount);
            const auto angle = static_cast<float>(degrees / 180.0 * 3.14159265);
            currentValue = static_cast<T>(static_cast<float>(targetValue - startValue) * std::sin(angle) +
                                          static_cast<float>(startValue));
        } else if (step == stepCount - 1) {
            currentValue = targetValue;
            ++step;
            CheckAndFireCallBack();
        }
    }

private:
    void CheckAndFireCallBack() const {
        if (onComplete) onComplete();
    }

    int step = 31;
    int stepCount = 30;
    T startValue;
    T targetValue;
    T currentValue;
    Callback onComplete;
};

} // namespace tarnwick
