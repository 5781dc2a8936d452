#pragma once

#include "engine/base/Ref.h"

#include <type_traits>

/// One number as an engine object, for callbacks, notifications and containers.
template <class T>
class NumberBox : public EngineObject {
    static_assert(std::is_arithmetic_v<T>);

public:
    explicit NumberBox(T value = 0) : value(value) {}
    /// Autoreleased.
    static NumberBox* numberWithValue(T value) { return MakeAutoreleased<NumberBox>(value); }

    bool initWithValue(T newValue) {
        value = newValue;
        return true;
    }

    T getValue() const { return value; }

private:
    T value;
};

namespace velisto {
using ::NumberBox;
}
