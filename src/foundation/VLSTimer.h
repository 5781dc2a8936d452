#pragma once

#include "engine/base/Callback.h"

#include <atomic>

namespace velisto {

/// A one-shot or repeating timer that counts whole seconds of wall-clock time. The pool owns it until it has fired or
/// been invalidated; keep a `Ref<VLSTimer>` to invalidate it later.
class VLSTimer : public EngineObject {
public:
    explicit VLSTimer(Callback callback) : callback(std::move(callback)) {}

    /// Calls back from the pool's walk.
    static VLSTimer* setTimerWithDuration(double duration, Callback callback, bool repeat);
    /// Calls back with the notifications of the same frame.
    static VLSTimer* setTimerWithDurationInMainThread(double duration, Callback callback, bool repeat);

    static void UpdateTimer();
    /// Due times do not move while paused: an overdue timer fires once on resuming.
    static void PauseTimer();
    static void ResumeTimer();

    void initTimerWithDuration(double seconds, bool repeat);
    /// Makes the timer due that many seconds from now.
    void setTimerTime(double seconds);
    /// Any thread. The callback does not run again, even if its call is already queued.
    void invalidate() { setCanInvalidate(true); }

    void process();
    /// Fires when due. True when the pool should drop the timer.
    bool processCompleted(double now);

    double getDurationTime() const { return durationTime; }
    void setDurationTime(double dueTime) { durationTime = dueTime; }
    double getDuration() const { return duration; }
    void setDuration(double seconds) { duration = seconds; }
    bool getCanRepeate() const { return canRepeate; }
    void setCanRepeate(bool repeat) { canRepeate = repeat; }
    bool getCanInvalidate() const { return canInvalidate; }
    void setCanInvalidate(bool invalid) { canInvalidate = invalid; }
    bool getCanCallInMainThread() const { return canCallInMainThread; }
    void setCanCallInMainThread(bool queued) { canCallInMainThread = queued; }

private:
    Callback callback;
    double durationTime = 0;
    double duration = 0;
    bool canRepeate = false;
    std::atomic<bool> canInvalidate = false;
    bool canCallInMainThread = false;
};

} // namespace velisto
