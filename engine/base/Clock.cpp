/*
 * Tells the time as a base reading, running or frozen, plus a signed offset. One mutex guards
 * both, so a reader never pairs a new base with an old offset.
 */
#include "engine/base/Clock.h"

#include <mutex>
#include <optional>

namespace engine {
namespace {

using std::chrono::microseconds;

constinit std::mutex mutex;
constinit microseconds offset{0};
constinit std::optional<microseconds> frozenSystemTime;

// Takes no lock itself, so the caller must hold the mutex.
microseconds SystemTime() {
    if (frozenSystemTime) return *frozenSystemTime;
    return std::chrono::duration_cast<microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

} // namespace

std::time_t Clock::Seconds() { return Microseconds() / 1'000'000; }

std::int64_t Clock::Milliseconds() { return Microseconds() / 1'000; }

std::int64_t Clock::Microseconds() {
    const std::lock_guard lock(mutex);
    return (SystemTime() + offset).count();
}

void Clock::Advance(microseconds span) {
    const std::lock_guard lock(mutex);
    offset += span;
}

void Clock::SetSeconds(std::time_t seconds) {
    const std::lock_guard lock(mutex);
    offset = std::chrono::seconds(seconds) - SystemTime();
}

void Clock::SetFrozen(bool frozen) {
    const std::lock_guard lock(mutex);
    // The reading is kept across the switch: frozen at 100 with no offset and thawed when the
    // system shows 160, the offset becomes -60 and time resumes from 100.
    const microseconds now = SystemTime() + offset;
    frozenSystemTime = frozen ? std::optional(SystemTime()) : std::nullopt;
    offset = now - SystemTime();
}

void Clock::Reset() {
    const std::lock_guard lock(mutex);
    frozenSystemTime.reset();
    offset = {};
}

} // namespace engine
