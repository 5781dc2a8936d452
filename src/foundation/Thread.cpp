#include "foundation/Thread.h"

#include "engine/base/AutoreleasePool.h"

#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <system_error>

namespace system_util {
namespace {

class WorkerCount {
public:
    static WorkerCount& Get() {
        static auto* instance = new WorkerCount;
        return *instance;
    }

    // Told after the lock is let go, so that a woken waiter finds it free.
    void Add(int change) {
        {
            const std::scoped_lock lock(mutex);
            count += change;
            if (change > 0) started += static_cast<std::uint64_t>(change);
        }
        changed.notify_all();
    }

    std::uint64_t Started() {
        const std::scoped_lock lock(mutex);
        return started;
    }

    bool WaitForZero(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [this] { return count == 0; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
    std::uint64_t started = 0;
};

/// A job is counted from the moment it is handed over until it and what it left to its pool are gone.
void RunUnderPool(std::function<void()>& job) {
    const engine::AutoreleasePool pool;
    job();
    job = nullptr;
}

void RunCounted(std::function<void()>& job) {
    RunUnderPool(job);
    WorkerCount::Get().Add(-1);
}

/// Not joinable when no thread could be made.
std::thread Launch(std::function<void()> job) {
    WorkerCount::Get().Add(1);
    try {
        return std::thread([job = std::move(job)]() mutable { RunCounted(job); });
    } catch (const std::system_error&) {
        WorkerCount::Get().Add(-1);
        return {};
    }
}

/// Threads for detached jobs, each kept for a while after its job in case another comes. Every job still starts at
/// once on a thread of its own, so that a slow one never holds up the next; only the making of the thread is saved.
/// That matters most on a busy processor: a new thread waits for a core behind everything already queued there, while
/// a thread that is woken goes ahead of it.
class DetachedWorkers {
public:
    static DetachedWorkers& Get() {
        // Never destroyed: idle threads wait on it as the process ends.
        static auto* instance = new DetachedWorkers;
        return *instance;
    }

    bool Run(std::function<void()> job) {
        WorkerCount::Get().Add(1);
        std::unique_lock lock(mutex);
        if (idle > 0) {
            --idle;
            jobs.push_back(std::move(job));
            lock.unlock();
            jobArrived.notify_one();
            return true;
        }
        lock.unlock();
        try {
            std::thread([this, job = std::move(job)]() mutable { Serve(job); }).detach();
            return true;
        } catch (const std::system_error&) {
            WorkerCount::Get().Add(-1);
            return false;
        }
    }

private:
    /// Idle threads beyond these end at once.
    static constexpr int kKeptIdle = 8;
    static constexpr auto kIdleLife = std::chrono::seconds(20);

    void Serve(std::function<void()>& job) {
        for (;;) {
            RunUnderPool(job);
            std::unique_lock lock(mutex);
            const bool kept = idle < kKeptIdle;
            if (kept) ++idle;
            lock.unlock();
            // Only once the thread is idle: whoever waited for this job may hand it the next one at once.
            WorkerCount::Get().Add(-1);
            if (!kept) return;
            lock.lock();
            // A job handed to an idle thread has already taken it off the idle count.
            if (!jobArrived.wait_for(lock, kIdleLife, [this] { return !jobs.empty(); })) {
                --idle;
                return;
            }
            job = std::move(jobs.front());
            jobs.pop_front();
        }
    }

    std::mutex mutex;
    std::condition_variable jobArrived;
    std::deque<std::function<void()>> jobs;
    int idle = 0;
};

} // namespace

struct Thread::Run {
    std::shared_ptr<ThreadArg> argument;
    void* result = nullptr;
};

Thread::Thread(std::shared_ptr<ThreadArg> argument) : run(std::make_shared<Run>()) {
    run->argument = std::move(argument);
}

Thread::~Thread() {
    if (thread.joinable()) thread.detach();
}

bool Thread::Start(bool detached) {
    if (!run->argument || thread.joinable()) return false;
    const auto job = [run = run] { run->result = run->argument->Call(); };
    // A detached worker may delete this object at once, so nothing of it is touched after the launch.
    if (detached) return RunDetached(job);
    thread = Launch(job);
    return thread.joinable();
}

bool Thread::Join(void** result) {
    if (!thread.joinable()) return false;
    thread.join();
    if (result) *result = run->result;
    return true;
}

bool RunDetached(std::function<void()> job) { return DetachedWorkers::Get().Run(std::move(job)); }

bool WaitForWorkers(std::chrono::milliseconds limit) { return WorkerCount::Get().WaitForZero(limit); }

std::uint64_t CountStartedJobs() { return WorkerCount::Get().Started(); }

int msleep(unsigned long milliseconds) {
    const timespec span{static_cast<std::time_t>(milliseconds / 1000),
                        static_cast<long>(milliseconds % 1000) * 1'000'000};
    return nanosleep(&span, nullptr);
}

} // namespace system_util
