#pragma once

#include "engine/base/Callback.h"
#include "engine/base/SmallFunction.h"
#include "engine/base/Weak.h"

#include <type_traits>

namespace velisto {

/// Receives a tween's value. Like a `Callback`, it does nothing once its target has died, and one made from a member
/// function or a lambda that captures a few pointers allocates nothing.
///
///     {this, &Meter::SetFill}                            // void SetFill(float); any number type will do
///     {this, [this](double value) { Scroll(value); }}
///     Callback(this, &Meter::OnTween)                    // void OnTween(NumberBox<double>*);
class TweenUpdate {
public:
    TweenUpdate() = default;
    TweenUpdate(std::nullptr_t) {}
    TweenUpdate(Callback boxedReceiver);

    template <class Target, class Owner, class Result, class Number>
    TweenUpdate(Target* receiver, Result (Owner::*method)(Number))
        : target(receiver), function([owner = static_cast<Owner*>(receiver), method](double value) {
              (owner->*method)(static_cast<Number>(value));
          }) {}

    template <class Function, class = std::enable_if_t<std::is_invocable_v<const Function&, double>>>
    TweenUpdate(const CallbackTarget* receiver, Function valueFunction)
        : target(receiver), function(std::move(valueFunction)) {}

    void operator()(double value) const {
        if (target) function(value);
    }

    /// Null when empty or when the target has died.
    const CallbackTarget* GetTarget() const { return target; }

private:
    Weak<const CallbackTarget> target;
    SmallFunction<void(double)> function;
};

} // namespace velisto
