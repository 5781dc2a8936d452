#include "foundation/Thread.h"

#include "engine/base/AutoreleasePool.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <list>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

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
///
/// A job goes to the thread that became idle last. Its core has just run, its caches hold what the last job touched
/// (a kept transfer handle, a connection's state), and on a virtual machine it is still awake: the thread idle the
/// longest sits on a core that the host may have put to sleep, whose wake costs tens of microseconds more. A thread
/// counts as idle as soon as its job has returned, before what the job leaves is freed, or earlier when the job says
/// that all it has left to do is to answer and free (`OfferThisWorker`): a caller that hands over jobs one after
/// another, each as soon as the last one has answered, then keeps finding the same thread.
///
/// The threads are made joinable, so that an orderly end of the process can wait until its idle ones are gone. One
/// that ends of itself is let go by the next `Run`.
class DetachedWorkers {
public:
    static DetachedWorkers& Get() {
        // Never destroyed: idle threads wait on it as the process ends.
        static auto* instance = new DetachedWorkers;
        return *instance;
    }

    /// The thread of the job under way on the calling thread, if it is one of these.
    void OfferCurrent() {
        if (current) Offer(*current);
    }

    bool Run(std::function<void()> job) {
        WorkerCount::Get().Add(1);
        std::unique_lock lock(mutex);
        ForgetEnded();
        if (!idle.empty()) {
            Worker* worker = idle.back();
            idle.pop_back();
            worker->job = std::move(job);
            worker->handed = true;
            // Under the lock: once it is let go, the worker may run the job, end, and take its condition with it.
            worker->jobArrived.notify_one();
            return true;
        }
        const auto worker = workers.emplace(workers.end());
        // The thread is made without the lock, which every worker takes as its job ends.
        lock.unlock();
        try {
            std::thread thread([this, worker, job = std::move(job)]() mutable { Serve(worker, std::move(job)); });
            lock.lock();
            worker->thread = std::move(thread);
            return true;
        } catch (const std::system_error&) {
            lock.lock();
            workers.erase(worker);
            WorkerCount::Get().Add(-1);
            return false;
        }
    }

    /// Ends the idle threads and waits until each is gone, as well as those that ended of themselves. A thread offered
    /// while its job is under way, or whose handle `Run` has not stored yet, is left as it is.
    void EndIdle() {
        std::vector<Workers::iterator> leaving;
        {
            const std::scoped_lock lock(mutex);
            for (auto worker = workers.begin(); worker != workers.end(); ++worker) {
                if (!worker->waiting || worker->handed || worker->leaving || !worker->thread.joinable()) continue;
                worker->leaving = true;
                std::erase(idle, &*worker);
                worker->jobArrived.notify_one();
                leaving.push_back(worker);
            }
            std::erase_if(ended, [&](Workers::iterator worker) {
                if (!worker->thread.joinable()) return false;
                leaving.push_back(worker);
                return true;
            });
        }
        for (const Workers::iterator worker : leaving) worker->thread.join();
        const std::scoped_lock lock(mutex);
        for (const Workers::iterator worker : leaving) workers.erase(worker);
    }

private:
    /// Idle threads beyond these end at once.
    static constexpr std::size_t kKeptIdle = 8;
    static constexpr auto kIdleLife = std::chrono::seconds(20);
    /// How long a thread whose job is done polls for the next before it sleeps.
    static constexpr auto kLookingFor = std::chrono::microseconds(30);

    struct Worker {
        /// Set by `Run` once the thread is made, so that it may still be empty while the thread runs its first job.
        std::thread thread;
        std::condition_variable jobArrived;
        /// Handed over by `Run`, with the mutex held.
        std::function<void()> job;
        /// Written with the mutex held; read without it while the thread looks for its next job.
        std::atomic<bool> handed = false;
        /// For the job under way: whether the thread was offered for the next, and whether it was kept for it.
        bool offered = false;
        bool kept = false;
        /// From the end of its job until it takes the next, with the mutex held.
        bool waiting = false;
        /// Told by `EndIdle`, which joins the thread and lets it go.
        bool leaving = false;
    };
    using Workers = std::list<Worker>;

    void Serve(Workers::iterator self, std::function<void()> job) {
        while (job) {
            RunAndOffer(job, *self);
            job = NextJob(*self);
        }
        const std::scoped_lock lock(mutex);
        if (!self->leaving) ended.push_back(self);
    }

    /// Before it sleeps, a thread looks for its next job for a moment: the answer to a call often starts the next call
    /// at once, and a thread that is still awake takes it on without being woken, which on a virtual machine costs
    /// several microseconds of the call (and the job's first steps more, on a core that has gone cold).
    static void LookForAJob(const Worker& self) {
        const auto until = std::chrono::steady_clock::now() + kLookingFor;
        while (!self.handed.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until) {
            for (int pause = 0; pause < 16; ++pause) RelaxTheCore();
        }
    }

    /// Lets a sibling thread of the core, or the host, have the core while this one polls.
    static void RelaxTheCore() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

    void RunAndOffer(std::function<void()>& job, Worker& self) {
        const engine::AutoreleasePool pool;
        current = &self;
        job();
        current = nullptr;
        Offer(self);
        job = nullptr;
    }

    /// Empty when the thread is to end: it was not kept, it stayed idle too long, or it was told to leave.
    std::function<void()> NextJob(Worker& self) {
        std::unique_lock lock(mutex);
        // Only once the job and what it left are gone, as the count promises. A kept thread already waits by then, so
        // that `EndIdle` finds every kept thread waiting once no job is running.
        self.waiting = self.kept;
        WorkerCount::Get().Add(-1);
        if (!self.kept) return nullptr;
        lock.unlock();
        LookForAJob(self);
        lock.lock();
        // A thread that was handed a job, or told to leave, has already been taken off the idle list.
        const bool woken = self.jobArrived.wait_for(lock, kIdleLife, [&] { return self.handed || self.leaving; });
        self.waiting = false;
        if (!woken) std::erase(idle, &self);
        if (!self.handed) return nullptr;
        self.handed = false;
        self.offered = false;
        return std::exchange(self.job, nullptr);
    }

    /// Once a job: idle threads beyond the kept ones end after it.
    void Offer(Worker& self) {
        if (std::exchange(self.offered, true)) return;
        const std::scoped_lock lock(mutex);
        self.kept = idle.size() < kKeptIdle;
        if (self.kept) idle.push_back(&self);
    }

    /// With the mutex held. The threads that ended of themselves are let go; one whose handle `Run` has not yet
    /// stored is let go the next time.
    void ForgetEnded() {
        std::erase_if(ended, [this](Workers::iterator worker) {
            if (!worker->thread.joinable()) return false;
            worker->thread.detach();
            workers.erase(worker);
            return true;
        });
    }

    static inline thread_local Worker* current = nullptr;

    std::mutex mutex;
    /// Every thread, busy or idle, until it has ended and been let go.
    Workers workers;
    /// The one that became idle last at the back.
    std::vector<Worker*> idle;
    /// Threads that ended of themselves, to be let go.
    std::vector<Workers::iterator> ended;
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

void OfferThisWorker() { DetachedWorkers::Get().OfferCurrent(); }

void EndIdleWorkers() { DetachedWorkers::Get().EndIdle(); }

bool WaitForWorkers(std::chrono::milliseconds limit) { return WorkerCount::Get().WaitForZero(limit); }

std::uint64_t CountStartedJobs() { return WorkerCount::Get().Started(); }

int msleep(unsigned long milliseconds) {
    const timespec span{static_cast<std::time_t>(milliseconds / 1000),
                        static_cast<long>(milliseconds % 1000) * 1'000'000};
    return nanosleep(&span, nullptr);
}

} // namespace system_util
