#pragma once

#include "engine/base/EngineObject.h"

#include <cstddef>
#include <type_traits>
#include <utility>

/// Owns one reference to an `EngineObject`. Assigning a raw pointer retains it, and a `Ref` converts to a raw pointer
/// for borrowing. `T` may be incomplete wherever no raw pointer is assigned, so headers can forward-declare it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), counted(object) { Retain(); }
    Ref(const Ref& other) : pointer(other.pointer), counted(other.counted) { Retain(); }
    Ref(Ref&& other) noexcept
        : pointer(std::exchange(other.pointer, nullptr)), counted(std::exchange(other.counted, nullptr)) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    ~Ref() {
        if (counted) counted->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(counted, other.counted);
        return *this;
    }

    /// Takes over a reference that the caller already owns.
    static Ref Adopt(T* object) {
        Ref adopted;
        adopted.pointer = object;
        adopted.counted = object;
        return adopted;
    }

    /// The object, kept alive until the thread's pool drains even if this `Ref` goes first.
    T* Autoreleased() const {
        Retain();
        if (counted) counted->autorelease();
        return pointer;
    }

    T* Get() const { return pointer; }
    T* operator->() const { return pointer; }
    T& operator*() const { return *pointer; }
    operator T*() const { return pointer; }

private:
    void Retain() const {
        if (counted) counted->retain();
    }

    T* pointer = nullptr;
    const EngineObject* counted = nullptr;
};

template <class T, class... Arguments>
Ref<T> MakeRef(Arguments&&... arguments) {
    return Ref<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// A new object that lives until the thread's pool drains, unless something retains it.
template <class T, class... Arguments>
T* MakeAutoreleased(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

/// A deep copy of `object`, or the object itself when its class cannot be copied.
Ref<EngineObject> CopyOrShare(EngineObject* object);
