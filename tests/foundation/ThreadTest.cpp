#include "foundation/Thread.h"

#include "engine/base/Ref.h"
#include "foundation/Mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// Jobs that wait at a gate until it opens, counting those that have reached it.
class Gate {
public:
    void Wait() {
        std::unique_lock lock(mutex);
        ++arrived;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }

    bool WaitForArrivals(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 20s, [&] { return arrived >= count; });
    }

    void Open() {
        const std::scoped_lock lock(mutex);
        open = true;
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int arrived = 0;
    bool open = false;
};

/// Counts, as its thread ends, that it was there, after the while that freeing takes.
struct ThreadEnd {
    std::atomic<int>* ended = nullptr;

    ~ThreadEnd() {
        if (!ended) return;
        std::this_thread::sleep_for(20ms);
        ++*ended;
    }
};

thread_local ThreadEnd threadEnd;

class Tracked : public EngineObject {
public:
    explicit Tracked(std::atomic<int>& alive) : alive(alive) { ++alive; }
    ~Tracked() override { --alive; }

private:
    std::atomic<int>& alive;
};

} // namespace

// Threads are kept between jobs, yet a job never waits behind another that is still running.
TEST(RunDetached, EveryJobStartsAtOnceWhateverTheOthersAreDoing) {
    for (const int blocking : {1, 3, 12}) {
        SCOPED_TRACE(blocking);
        // Idle threads, kept from quick jobs, to be handed the next ones.
        for (int job = 0; job < 4; ++job) ASSERT_TRUE(system_util::RunDetached([] {}));
        ASSERT_TRUE(system_util::WaitForWorkers(20s));

        Gate gate;
        for (int job = 0; job < blocking; ++job) ASSERT_TRUE(system_util::RunDetached([&] { gate.Wait(); }));
        EXPECT_TRUE(gate.WaitForArrivals(blocking));
        EXPECT_FALSE(system_util::WaitForWorkers(0ms));
        gate.Open();
        EXPECT_TRUE(system_util::WaitForWorkers(20s));
    }
}

// What a job leaves to its thread's autorelease pool goes when the job ends, not when its kept thread does, and
// before the job is counted as done.
TEST(RunDetached, WhatAJobAutoreleasesIsGoneByTheTimeItCountsAsDone) {
    std::atomic<int> alive = 0;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(system_util::RunDetached([&] { MakeAutoreleased<Tracked>(alive); }));
        ASSERT_TRUE(system_util::WaitForWorkers(20s));
        EXPECT_EQ(alive, 0) << "round " << round;
    }
}

// The next job goes to the thread that became idle last, whose core and caches are the warmest.
TEST(RunDetached, TheThreadIdleTheShortestTimeTakesTheNextJob) {
    Gate earlier;
    Gate later;
    std::atomic<bool> earlierOffered = false;
    std::thread::id laterThread;
    ASSERT_TRUE(system_util::RunDetached([&] {
        earlier.Wait();
        system_util::OfferThisWorker();
        earlierOffered = true;
    }));
    ASSERT_TRUE(system_util::RunDetached([&] {
        laterThread = std::this_thread::get_id();
        later.Wait();
    }));
    ASSERT_TRUE(earlier.WaitForArrivals(1) && later.WaitForArrivals(1));
    earlier.Open();
    while (!earlierOffered) std::this_thread::yield();
    later.Open();
    ASSERT_TRUE(system_util::WaitForWorkers(20s));

    std::thread::id nextThread;
    ASSERT_TRUE(system_util::RunDetached([&] { nextThread = std::this_thread::get_id(); }));
    ASSERT_TRUE(system_util::WaitForWorkers(20s));
    EXPECT_EQ(nextThread, laterThread);
}

// A job that has only its answer left may offer its thread at once: the next job goes to it, and starts once the
// first has returned, so that calls made one after another keep to one thread.
TEST(RunDetached, AnOfferedThreadTakesTheNextJobOnceItsOwnReturns) {
    Gate tail;
    std::atomic<bool> offered = false;
    std::atomic<bool> firstReturned = false;
    std::atomic<bool> nextStartedEarly = false;
    std::thread::id firstThread;
    std::thread::id nextThread;
    ASSERT_TRUE(system_util::RunDetached([&] {
        firstThread = std::this_thread::get_id();
        system_util::OfferThisWorker();
        offered = true;
        tail.Wait();
        firstReturned = true;
    }));
    ASSERT_TRUE(tail.WaitForArrivals(1));
    ASSERT_TRUE(offered);
    ASSERT_TRUE(system_util::RunDetached([&] {
        nextStartedEarly = !firstReturned;
        nextThread = std::this_thread::get_id();
    }));
    tail.Open();
    ASSERT_TRUE(system_util::WaitForWorkers(20s));
    EXPECT_EQ(nextThread, firstThread);
    EXPECT_FALSE(nextStartedEarly);

    // Off a worker it changes nothing.
    system_util::OfferThisWorker();
}

// The threads kept idle outlive their jobs until an orderly end of the process, whose call returns only once they are
// gone and have freed what they held for themselves; the next job then makes its thread anew.
TEST(RunDetached, EndingTheIdleThreadsWaitsUntilEachHasFreedItsOwn) {
    system_util::EndIdleWorkers();
    constexpr int kThreads = 3;
    std::atomic<int> ended = 0;
    Gate gate;
    for (int job = 0; job < kThreads; ++job) {
        ASSERT_TRUE(system_util::RunDetached([&] {
            threadEnd.ended = &ended;
            gate.Wait();
        }));
    }
    ASSERT_TRUE(gate.WaitForArrivals(kThreads));
    gate.Open();
    ASSERT_TRUE(system_util::WaitForWorkers(20s));
    EXPECT_EQ(ended, 0);

    system_util::EndIdleWorkers();
    EXPECT_EQ(ended, kThreads);

    std::atomic<bool> ran = false;
    ASSERT_TRUE(system_util::RunDetached([&] { ran = true; }));
    ASSERT_TRUE(system_util::WaitForWorkers(20s));
    EXPECT_TRUE(ran);
}

TEST(Mutex, KeepsOneThreadAtATimeAndReportsEachLockAndUnlock) {
    system_util::Mutex mutex;
    int count = 0;
    const auto add = [&] {
        for (int step = 0; step < 10000; ++step) {
            if (step % 2 == 0) {
                EXPECT_TRUE(mutex.Lock());
                ++count;
                EXPECT_TRUE(mutex.Unlock());
            } else {
                // It is also a standard lockable, for the scoped locks that the code prefers.
                const std::scoped_lock lock(mutex);
                ++count;
            }
        }
    };
    std::thread other(add);
    add();
    other.join();
    EXPECT_EQ(count, 20000);
}
