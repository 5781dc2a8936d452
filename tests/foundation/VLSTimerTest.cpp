/*
 * Drives the timer pool on a frozen clock, so time moves only when a test advances it. UpdateTimer
 * examines the pool and queues the calls of main-thread timers, and Deliver then runs them from
 * the notification centre. Tests can act between those two steps.
 */
#include "foundation/VLSTimer.h"

#include "engine/base/Clock.h"
#include "foundation/VLSNotificationCenter.h"

#include <gmock/gmock.h>

using namespace velisto;

namespace {

class Timers : public testing::Test, public virtual CallbackTarget {
protected:
    Timers() { engine::Clock::SetFrozen(true); }
    ~Timers() override { engine::Clock::Reset(); }

    Ref<VLSTimer> Start(double seconds, bool repeat) {
        return VLSTimer::setTimerWithDurationInMainThread(seconds, Callback(this, [this] { ++calls; }), repeat);
    }

    static void Deliver() { VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications(); }

    // Runs one whole frame and returns the calls counted since the last reading, resetting the
    // count.
    int CallsInFrameAfter(int seconds) {
        engine::Clock::Advance(std::chrono::seconds(seconds));
        VLSTimer::UpdateTimer();
        Deliver();
        return std::exchange(calls, 0);
    }

    int calls = 0;
};

} // namespace

TEST_F(Timers, AOneShotFiresOnceAtItsWholeSecondAndLeavesThePool) {
    // The fraction is dropped: 5.9 seconds is due at 5, reached here as 4 + 1.
    const Ref<VLSTimer> timer = Start(5.9, false);
    EXPECT_EQ(CallsInFrameAfter(4), 0);
    EXPECT_EQ(CallsInFrameAfter(1), 1);
    EXPECT_EQ(timer->GetReferenceCount(), 1u);
    EXPECT_EQ(CallsInFrameAfter(60), 0);
}

TEST_F(Timers, ARepeatingTimerFiresOnceAfterAPauseAndRearmsFromThere) {
    Start(10, true);
    VLSTimer::PauseTimer();
    EXPECT_EQ(CallsInFrameAfter(63), 0);
    VLSTimer::ResumeTimer();
    // Six periods passed during the pause but give one call. The next is due ten seconds after it,
    // at 73, not at 70.
    EXPECT_EQ(CallsInFrameAfter(0), 1);
    EXPECT_EQ(CallsInFrameAfter(9), 0);
    EXPECT_EQ(CallsInFrameAfter(1), 1);
}

TEST_F(Timers, InvalidatingStopsACallThatIsAlreadyQueued) {
    const Ref<VLSTimer> timer = Start(0, true);
    VLSTimer::UpdateTimer();
    timer->invalidate();
    Deliver();
    EXPECT_EQ(CallsInFrameAfter(1), 0);
    EXPECT_EQ(timer->GetReferenceCount(), 1u);
}

TEST_F(Timers, ATimerAddedDuringTheWalkIsExaminedInIt) {
    // The outer callback doesn't count itself, so the one call comes from the inner timer.
    VLSTimer::setTimerWithDuration(0, Callback(this, [this] { Start(0, false); }), false);
    EXPECT_EQ(CallsInFrameAfter(0), 1);
}

TEST_F(Timers, AMainThreadTimerPostsItselfUnderItsNotification) {
    std::vector<EngineObject*> posted;
    Observe("VLSTimerProcessInMainThread", this, [&](EngineObject* object) { posted.push_back(object); });
    const Ref<VLSTimer> timer = Start(0, false);
    VLSTimer::UpdateTimer();
    EXPECT_EQ(calls, 0);
    Deliver();
    EXPECT_THAT(posted, testing::ElementsAre(timer.Get()));
    EXPECT_EQ(calls, 1);
    // The observer captures the local vector by reference, so it must go before the vector does.
    StopObserving("VLSTimerProcessInMainThread", this);
}
