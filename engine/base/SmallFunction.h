#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <class Signature>
class SmallFunction;

/// A copyable function for callbacks made and copied every frame. A small callable that copies as plain bytes (a
/// pointer and a member function, a few pointers) is kept in place, so that making, copying and calling it allocates
/// nothing; any other callable is allocated once and shared between the copies, which is why it must not change
/// when called.
template <class Result, class... Parameters>
class SmallFunction<Result(Parameters...)> {
public:
    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}

    template <class Function, class = std::enable_if_t<!std::is_same_v<std::decay_t<Function>, SmallFunction> &&
                                                       std::is_invocable_r_v<Result, const Function&, Parameters...>>>
    SmallFunction(Function function) {
        if constexpr (FitsInPlace<Function>()) {
            ::new (static_cast<void*>(inPlace.bytes)) Function(std::move(function));
        } else {
            shared = std::make_shared<const Function>(std::move(function));
        }
        call = &Invoke<Function>;
    }

    SmallFunction(const SmallFunction&) = default;
    SmallFunction& operator=(const SmallFunction&) = default;
    // A moved-from function is empty: its bytes would otherwise still be called as a callable it no longer holds.
    SmallFunction(SmallFunction&& other) noexcept
        : call(std::exchange(other.call, nullptr)), inPlace(other.inPlace), shared(std::move(other.shared)) {}
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this == &other) return *this;
        call = std::exchange(other.call, nullptr);
        inPlace = other.inPlace;
        shared = std::move(other.shared);
        return *this;
    }

    /// The callee may replace or destroy this function while it runs: it runs on a copy.
    Result operator()(Parameters... arguments) const {
        if (shared) {
            const std::shared_ptr<const void> running = shared;
            return call(running.get(), std::forward<Parameters>(arguments)...);
        }
        const Storage running = inPlace;
        return call(running.bytes, std::forward<Parameters>(arguments)...);
    }

    explicit operator bool() const { return call != nullptr; }

    /// Whether a callable of this type is kept in place.
    template <class Function>
    static constexpr bool FitsInPlace() {
        return sizeof(Function) <= sizeof(Storage) && alignof(Storage) % alignof(Function) == 0 &&
               std::is_trivially_copyable_v<Function>;
    }

private:
    template <class Function>
    static Result Invoke(const void* callable, Parameters... arguments) {
        return (*static_cast<const Function*>(callable))(std::forward<Parameters>(arguments)...);
    }

    struct alignas(std::max_align_t) Storage {
        std::byte bytes[4 * sizeof(void*)];
    };

    Result (*call)(const void*, Parameters...) = nullptr;
    Storage inPlace{};
    std::shared_ptr<const void> shared;
};
