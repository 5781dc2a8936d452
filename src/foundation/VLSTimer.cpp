#include "foundation/VLSTimer.h"

#include "engine/base/Clock.h"
#include "foundation/VLSTimerPool.h"

#include <cmath>

namespace velisto {

VLSTimer* VLSTimer::setTimerWithDuration(double duration, Callback callback, bool repeat) {
    const auto timer = MakeRef<VLSTimer>(std::move(callback));
    timer->initTimerWithDuration(duration, repeat);
    return timer;
}

VLSTimer* VLSTimer::setTimerWithDurationInMainThread(double duration, Callback callback, bool repeat) {
    VLSTimer* timer = setTimerWithDuration(duration, std::move(callback), repeat);
    timer->setCanCallInMainThread(true);
    return timer;
}

void VLSTimer::UpdateTimer() { VLSTimerPool::GetTimerPool()->Update(); }

void VLSTimer::PauseTimer() { VLSTimerPool::GetTimerPool()->PauseTimer(); }

void VLSTimer::ResumeTimer() { VLSTimerPool::GetTimerPool()->ResumeTimer(); }

void VLSTimer::initTimerWithDuration(double seconds, bool repeat) {
    canInvalidate = false;
    duration = seconds;
    canRepeate = repeat;
    canCallInMainThread = false;
    setTimerTime(seconds);
    VLSTimerPool::GetTimerPool()->AddToPool(this);
}

void VLSTimer::setTimerTime(double seconds) {
    durationTime = std::trunc(static_cast<double>(engine::Clock::Seconds()) + seconds);
}

void VLSTimer::process() {
    if (canInvalidate) return;
    if (!canRepeate) invalidate();
    callback();
}

bool VLSTimer::processCompleted(double now) {
    if (now < durationTime) return false;
    if (canInvalidate || !callback) return true;

    if (canCallInMainThread) {
        VLSTimerPool::postToMainThread(this);
    } else {
        process();
    }
    if (canRepeate) setTimerTime(duration);
    return !canRepeate;
}

} // namespace velisto
