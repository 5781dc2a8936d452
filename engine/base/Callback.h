#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/SmallFunction.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

/// Something to call later on a target, with one optional `EngineObject` argument. It does not keep the target alive
/// and does nothing once the target has died. One made from a member function, or from a lambda that captures a few
/// pointers, allocates nothing; neither do its copies.
///
///     Callback(this, &Shop::Close)                    // void Close();
///     Callback(this, &Shop::OnReply)                  // void OnReply(EngineDictionary*); null for another kind
///     Callback(this, [this, id] { Buy(id); })         // a lambda, with or without one pointer parameter
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Owner, class Result>
    Callback(Target* target, Result (Owner::*method)()) {
        Bind(target, [owner = static_cast<Owner*>(target), method](EngineObject*) { (owner->*method)(); });
    }

    template <class Target, class Owner, class Result, class Parameter>
    Callback(Target* target, Result (Owner::*method)(Parameter*)) {
        Bind(target, [owner = static_cast<Owner*>(target), method](EngineObject* argument) {
            (owner->*method)(dynamic_cast<Parameter*>(argument));
        });
    }

    template <class Function, class = std::enable_if_t<!std::is_member_pointer_v<Function>>>
    Callback(const CallbackTarget* target, Function function) {
        if constexpr (std::is_invocable_v<Function>) {
            Bind(target, [function = std::move(function)](EngineObject*) { function(); });
        } else {
            Bind(target, [function = std::move(function)](EngineObject* argument) { function(Cast{argument}); });
        }
    }

    /// For a static or free function, which has no target to outlive.
    template <class Function>
    static Callback Unowned(Function function) {
        return Callback(&Immortal(), std::move(function));
    }

    /// The callee may destroy this callback, or its target, while it runs.
    void operator()(EngineObject* argument = nullptr) const;

    /// Whether a call would reach anything.
    explicit operator bool() const { return !token.expired(); }
    /// Null when empty or when the target has died.
    const CallbackTarget* GetTarget() const { return token.expired() ? nullptr : target; }
    bool HasTarget(const CallbackTarget* candidate) const { return candidate && GetTarget() == candidate; }

private:
    using Invoker = SmallFunction<void(EngineObject*)>;

    struct Cast {
        EngineObject* argument;

        template <class Parameter>
        operator Parameter*() const {
            return dynamic_cast<Parameter*>(argument);
        }
    };

    static const CallbackTarget& Immortal();
    template <class Function>
    void Bind(const CallbackTarget* newTarget, Function function) {
        if (!newTarget) return;
        target = newTarget;
        token = newTarget->GetLifetimeToken();
        invoker = Invoker(std::move(function));
    }

    const CallbackTarget* target = nullptr;
    CallbackTarget::Token token;
    Invoker invoker;
};
