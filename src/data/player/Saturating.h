#pragma once

#include <cstdint>
#include <limits>

namespace tarnwick {

// For balances and times that come from outside: a result that does not fit stops at the limit.

inline std::int64_t SaturatingAdd(std::int64_t first, std::int64_t second) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(first, second, &sum)) return sum;
    return second > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::int64_t SaturatingSubtract(std::int64_t first, std::int64_t second) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(first, second, &difference)) return difference;
    return second < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

} // namespace tarnwick
