/*
 * Turns the plain easing functions into objects that a `Tween` can hold and call through one
 * virtual method. `Ease` is instantiated once per equation, and the aliases give those
 * instantiations the names that the table in Tween.cpp uses. The objects have no state, so one
 * instance can serve many tweens at once.
 */
#pragma once

#include "display/tween/Easing.h"
#include "engine/base/EngineObject.h"

#include <type_traits>

namespace velisto {

/// The shape of a tween.
class TweenObject : public EngineObject {
public:
    // `time` and `duration` are in the same unit, frames in the case of `Tween`, and `change` is
    // the end minus the start. `parameter` is passed for every ease, whether or not its equation
    // takes one.
    virtual double CalculatePositionWith(double time, double start, double change, double duration,
                                         float parameter) const = 0;
};

template <auto equation>
class Ease final : public TweenObject {
public:
    double CalculatePositionWith(double time, double start, double change, double duration,
                                 [[maybe_unused]] float parameter) const override {
        // Chosen at compile time by whether four doubles are enough to call the equation. They are
        // not for `easeInOutBack`, which therefore gets `parameter` as well. The branch not taken
        // is never instantiated, so its wrong number of arguments does no harm. A default argument
        // on an equation would not count, as it is not part of the function's type.
        if constexpr (std::is_invocable_v<decltype(equation), double, double, double, double>) {
            return equation(time, start, change, duration);
        } else {
            return equation(time, start, change, duration, parameter);
        }
    }
};

using EaseNone = Ease<easeNone>;
using EaseInCubic = Ease<easeInCubic>;
using EaseOutCubic = Ease<easeOutCubic>;
using EaseInOutCubic = Ease<easeInOutCubic>;
using EaseInQuad = Ease<easeInQuad>;
using EaseOutQuad = Ease<easeOutQuad>;
using EaseInOutQuad = Ease<easeInOutQuad>;
using EaseInQuint = Ease<easeInQuint>;
using EaseOutQuint = Ease<easeOutQuint>;
using EaseInOutQuint = Ease<easeInOutQuint>;
using EaseInBounce = Ease<easeInBounce>;
using EaseOutBounce = Ease<easeOutBounce>;
using EaseInOutBounce = Ease<easeInOutBounce>;
using EaseInBack = Ease<easeInBack>;
using EaseOutBack = Ease<easeOutBack>;
using EaseInOutBack = Ease<easeInOutBack>;
using EaseInExpo = Ease<easeInExpo>;
using EaseOutExpo = Ease<easeOutExpo>;
using EaseInOutExpo = Ease<easeInOutExpo>;
using EaseInSine = Ease<easeInSine>;
using EaseOutSine = Ease<easeOutSine>;
using EaseInOutSine = Ease<easeInOutSine>;
using EaseInCirc = Ease<easeInCirc>;
using EaseOutCirc = Ease<easeOutCirc>;
using EaseInOutCirc = Ease<easeInOutCirc>;
using EaseInQuart = Ease<easeInQuart>;
using EaseOutQuart = Ease<easeOutQuart>;
using EaseInOutQuart = Ease<easeInOutQuart>;
using EaseInElastic = Ease<easeInElastic>;
using EaseOutElastic = Ease<easeOutElastic>;
using EaseInOutElastic = Ease<easeInOutElastic>;

} // namespace velisto
