#pragma once

#include "engine/base/Ref.h"

#include <list>

namespace velisto {

class VLSTimer;

/// Owns the live timers and examines them once a frame. Main thread only.
class VLSTimerPool : public EngineObject {
public:
    static VLSTimerPool* GetTimerPool();

    void AddToPool(VLSTimer* timer);
    void Update();
    void PauseTimer() { paused = true; }
    void ResumeTimer() { paused = false; }
    /// Has the timer fire with the next notifications.
    static void postToMainThread(VLSTimer* timer);

private:
    VLSTimerPool();
    void processInMainThread(VLSTimer* timer);

    bool paused = false;
    /// A list, because a timer that fires may add others during the walk.
    std::list<Ref<VLSTimer>> timers;
};

} // namespace velisto
