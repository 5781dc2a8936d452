#include "foundation/Thread.h"

#include "engine/base/AutoreleasePool.h"

#include <condition_variable>
#include <ctime>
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

    void Add(int change) {
        const std::scoped_lock lock(mutex);
        count += change;
        changed.notify_all();
    }

    bool WaitForZero(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [this] { return count == 0; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

/// Not joinable when no thread could be made.
std::thread Launch(std::function<void()> job) {
    WorkerCount::Get().Add(1);
    try {
        return std::thread([job = std::move(job)]() mutable {
            {
                const engine::AutoreleasePool pool;
                job();
                job = nullptr;
            }
            WorkerCount::Get().Add(-1);
        });
    } catch (const std::system_error&) {
        WorkerCount::Get().Add(-1);
        return {};
    }
}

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

bool RunDetached(std::function<void()> job) {
    std::thread thread = Launch(std::move(job));
    if (!thread.joinable()) return false;
    thread.detach();
    return true;
}

bool WaitForWorkers(std::chrono::milliseconds limit) { return WorkerCount::Get().WaitForZero(limit); }

int msleep(unsigned long milliseconds) {
    const timespec span{static_cast<std::time_t>(milliseconds / 1000),
                        static_cast<long>(milliseconds % 1000) * 1'000'000};
    return nanosleep(&span, nullptr);
}

} // namespace system_util
