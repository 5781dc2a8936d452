#pragma once

#include "engine/base/CallbackTarget.h"

#include <cstddef>

/// A back-pointer (delegate, parent, current popup) that reads as null once its `CallbackTarget` has died.
/// `T` may be incomplete wherever the pointer is not assigned.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : pointer(target) {
        if (target) token = static_cast<const CallbackTarget*>(target)->GetLifetimeToken();
    }

    T* Get() const { return token.expired() ? nullptr : pointer; }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

private:
    T* pointer = nullptr;
    CallbackTarget::Token token;
};
