#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// The arithmetic of a counting label: a whole number that runs to a target, one tick per `Update`.
class TWIncrementer : public EngineObject {
public:
    virtual void InitValues(long long start, long long newTarget, float frames) = 0;
    virtual void Update() = 0;
    /// The value to show now.
    virtual long long Value() const = 0;

    /// Counts on from the value shown. A count towards another target is first cut short at that target.
    void UpdateTo(long long newTarget, float frames);
    void CurrentValue(long long value) { currentValue = static_cast<double>(value); }
    /// A running count uses the new length from its next tick.
    void UpdateFrameFactor(float frames);

    long long GetCurrentValue() const;
    /// Despite the name, the target.
    long long GetStartValue() const { return target; }
    /// Despite the name, true when no count is running.
    bool TweeningStatus() const { return complete; }

protected:
    /// Where the running count ends.
    virtual long long FinalValue() const { return target; }

    double currentValue = 0;
    long long target = 0;
    float frameCount = 1;
    bool complete = true;
};

/// Climbs in equal steps. A lower target is shown at once.
class TWNumberIncrementer : public TWIncrementer {
public:
    void InitValues(long long start, long long newTarget, float frames) override;
    void Update() override;
    long long Value() const override { return GetCurrentValue(); }

private:
    long long originValue = 0;
};

/// Rolls one digit after another, units first, like an odometer. A lower target is ignored.
/// While it counts, `currentValue` and `target` hold only the digits above the rolling one.
class TWDigitIncrementer : public TWIncrementer {
public:
    void InitValues(long long start, long long newTarget, float frames) override;
    void Update() override;
    long long Value() const override;

private:
    long long FinalValue() const override { return finalValue; }
    void SetDigit();
    bool HasDigitArrived() const;

    double digitValue = 0;
    double digitStart = 0;
    /// The last roll may run to a number of several digits.
    long long digitTarget = 0;
    long long settledPart = 0;
    int digitPosition = 0;
    long long finalValue = 0;
};

} // namespace tarnwick
