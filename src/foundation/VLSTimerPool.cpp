#include "foundation/VLSTimerPool.h"

#include "engine/base/Clock.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSTimer.h"

#include <string>

namespace velisto {
namespace {

/// Made once, and the notification centre posts into names that it keeps, so that a timer's firing in a steady frame
/// allocates nothing.
const std::string& ProcessNotification() {
    static const auto* const name = new std::string("VLSTimerProcessInMainThread");
    return *name;
}

} // namespace

VLSTimerPool::VLSTimerPool() { Observe(ProcessNotification(), this, &VLSTimerPool::processInMainThread); }

VLSTimerPool* VLSTimerPool::GetTimerPool() {
    static auto* pool = new VLSTimerPool;
    return pool;
}

void VLSTimerPool::AddToPool(VLSTimer* timer) { timers.emplace_back(timer); }

void VLSTimerPool::Update() {
    if (paused) return;
    const auto now = static_cast<double>(engine::Clock::Seconds());
    for (auto timer = timers.begin(); timer != timers.end();) {
        timer = (*timer)->processCompleted(now) ? timers.erase(timer) : std::next(timer);
    }
}

void VLSTimerPool::postToMainThread(VLSTimer* timer) { Post(ProcessNotification(), timer); }

void VLSTimerPool::processInMainThread(VLSTimer* timer) {
    if (timer) timer->process();
}

} // namespace velisto
