/*
 * Reads the device clock for limited-time events and runs their one-shot timers, at most one per
 * caller's slot.
 */
#include "store/sales/LTEventTime.h"

#include "engine/base/Clock.h"
#include "foundation/VLSDate.h"
#include "foundation/VLSTimer.h"

namespace tarnwick::lt_time {

std::int64_t DeviceTime() { return engine::Clock::Seconds(); }

std::int64_t LocalTime() { return DeviceTime() + static_cast<std::int64_t>(velisto::VLSDate::date()->getOffsetGMT()); }

void ReplaceTimer(Ref<velisto::VLSTimer>& slot, std::int64_t seconds, Callback callback) {
    // The old timer is invalidated before the new one takes its slot, so no earlier callback stays
    // pending beside it.
    DropTimer(slot);
    slot =
        velisto::VLSTimer::setTimerWithDurationInMainThread(static_cast<double>(seconds), std::move(callback), false);
}

void DropTimer(Ref<velisto::VLSTimer>& slot) {
    if (slot) slot->invalidate();
    slot = nullptr;
}

} // namespace tarnwick::lt_time
