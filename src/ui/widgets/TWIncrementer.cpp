/*
 * Computes the numbers that a counting label shows, tick by tick. InitValues sets up a count,
 * Update advances it until `complete` is set, and Value gives the number for display. One variant
 * adds an equal step to the whole number, while the other settles one digit at a time and puts the
 * number together from the settled, rolling and untouched digits.
 */
#include "ui/widgets/TWIncrementer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {

namespace {

long long Truncate(double value) {
    using Limits = std::numeric_limits<long long>;
    // The largest long long rounds up to 2^63 as a double, so equality must be caught too: casting
    // that value back would overflow.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<long long>(value);
}

} // namespace

void TWIncrementer::UpdateTo(long long newTarget, float frames) {
    // While 0 to 100 shows 40, a new target of 200 starts from 100, but a repeated target of 100
    // goes on from 40.
    const long long start = complete || newTarget == FinalValue() ? Value() : FinalValue();
    InitValues(start, newTarget, frames);
}

// At least 1, because the ticks divide by it.
void TWIncrementer::UpdateFrameFactor(float frames) { frameCount = std::max(1.0f, frames); }

long long TWIncrementer::GetCurrentValue() const { return Truncate(currentValue); }

void TWNumberIncrementer::InitValues(long long start, long long newTarget, float frames) {
    originValue = start;
    target = newTarget;
    UpdateFrameFactor(frames);
    complete = newTarget < start;
    CurrentValue(std::min(start, newTarget));
}

void TWNumberIncrementer::Update() {
    if (complete) return;
    const float step = static_cast<float>(static_cast<double>(target) - static_cast<double>(originValue)) / frameCount;
    // The step is zero when start and target are equal; adding 1 then ends the count on its first
    // tick.
    currentValue += step == 0 ? 1.0 : step;
    if (currentValue < static_cast<double>(target)) return;
    CurrentValue(target);
    complete = true;
}

void TWDigitIncrementer::InitValues(long long start, long long newTarget, float frames) {
    // SetDigit adds one before each roll, so the units get position 0.
    digitPosition = -1;
    digitValue = digitStart = 0;
    digitTarget = settledPart = 0;
    CurrentValue(start);
    target = finalValue = std::max(start, newTarget);
    complete = newTarget <= start;
    UpdateFrameFactor(frames);
    if (!complete) SetDigit();
}

void TWDigitIncrementer::SetDigit() {
    if (target == 0) {
        complete = true;
        CurrentValue(settledPart);
        digitValue = digitStart = 0;
        digitTarget = settledPart = digitPosition = 0;
        return;
    }

    const long long start = GetCurrentValue();
    const bool isLastTargetDigit = target / 10 == 0;
    const bool isLastStartDigit = start / 10 == 0;
    // From 95 to 120, the units first roll from 5 down to 0, leaving 9 and 12. As 9 is a single
    // digit, the tens then roll from 9 to 12, which settles 12 * 10 = 120.
    if (isLastTargetDigit || isLastStartDigit) {
        // One of the two has run out of digits, so a single roll covers all that is left of the other.
        digitValue = static_cast<double>(start);
        digitTarget = target;
        currentValue = 0;
        target = 0;
    } else {
        digitValue = static_cast<double>(start % 10);
        digitTarget = target % 10;
        CurrentValue(start / 10);
        target /= 10;
    }
    digitStart = digitValue;
    ++digitPosition;
}

bool TWDigitIncrementer::HasDigitArrived() const {
    // A roll whose length changed on the way steps over its target instead of landing on it.
    const auto goal = static_cast<double>(digitTarget);
    return goal >= digitStart ? std::round(digitValue) >= goal : std::round(digitValue) <= goal;
}

void TWDigitIncrementer::Update() {
    if (complete) return;
    // The frame count is the length of each roll, not of the whole count.
    digitValue += (static_cast<double>(digitTarget) - digitStart) / frameCount;
    if (!HasDigitArrived()) return;
    // Must precede SetDigit, which replaces the digit and its position.
    settledPart =
        Truncate(static_cast<double>(settledPart) + std::pow(10.0, digitPosition) * static_cast<double>(digitTarget));
    SetDigit();
}

long long TWDigitIncrementer::Value() const {
    if (complete) return GetCurrentValue();
    const double place = std::pow(10.0, digitPosition);
    return Truncate(currentValue * place * 10 + std::round(digitValue) * place + static_cast<double>(settledPart));
}

} // namespace tarnwick
