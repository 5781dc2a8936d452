#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace engine {

/// The one source of wall-clock time, safe on any thread. It follows the system clock until it is moved or frozen.
class Clock {
public:
    /// Each counts from the Unix epoch.
    static std::time_t Seconds();
    static std::int64_t Milliseconds();
    static std::int64_t Microseconds();

    static void Advance(std::chrono::microseconds span);
    static void SetSeconds(std::time_t seconds);
    /// While frozen, only `Advance` and `SetSeconds` move the clock.
    static void SetFrozen(bool frozen);
    /// Back to the running system clock.
    static void Reset();
};

} // namespace engine
