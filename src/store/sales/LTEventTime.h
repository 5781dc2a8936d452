#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <cstdint>

namespace velisto {
class VLSTimer;
}

/// The clocks and the one-shot timers of the limited-time events, in whole seconds.
namespace tarnwick::lt_time {

/// The device clock, since 1970 in UTC.
std::int64_t DeviceTime();
/// The device clock plus the device's offset from GMT: a local-time event starts at the same hour in every zone.
std::int64_t LocalTime();
/// Drops the timer in the slot, if any, and puts there a main-thread timer that calls back once after `seconds`.
void ReplaceTimer(Ref<velisto::VLSTimer>& slot, std::int64_t seconds, Callback callback);
/// Invalidates and drops the timer in the slot, if any.
void DropTimer(Ref<velisto::VLSTimer>& slot);

} // namespace tarnwick::lt_time
