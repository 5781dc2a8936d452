#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace system_util {

/// What a thread runs.
class ThreadArg {
public:
    virtual ~ThreadArg() = default;
    virtual void* Call() = 0;
};

/// A member function of a worker object, which must outlive the call, and its argument.
template <class T>
class ThreadArgImpl : public ThreadArg {
public:
    using Method = void* (T::*)(void*);

    ThreadArgImpl(T& object, Method method, void* argument) : object(object), method(method), argument(argument) {}
    void* Call() override { return (object.*method)(argument); }

private:
    T& object;
    Method method;
    void* argument;
};

/// One run of a `ThreadArg` under an autorelease pool of its own. The running thread shares the argument, so this
/// object may go at any time.
class Thread {
public:
    explicit Thread(std::shared_ptr<ThreadArg> argument);
    ~Thread();

    /// False when there is no argument or no thread could be made.
    bool Start(bool detached);
    /// Only for a thread that was not detached.
    bool Join(void** result = nullptr);
    /// A running worker cannot be cancelled.
    bool Stop() { return true; }

private:
    struct Run;

    std::shared_ptr<Run> run;
    std::thread thread;
};

/// Runs a job at once on a detached thread of its own: one kept from an earlier job when one is idle, else a new one.
/// Capture a `Ref` to keep the worker object alive; report back by notification.
bool RunDetached(std::function<void()> job);

/// From a detached job that has only to report its outcome and free what it holds, and waits for nothing more: its
/// thread may be handed the next job from now on, which then starts as soon as this one returns. A thread whose job
/// has just answered is the warmest to take the next one. Does nothing on any other thread.
void OfferThisWorker();

/// Waits until no worker is running, for an orderly end of the process. False when the time ran out.
bool WaitForWorkers(std::chrono::milliseconds limit);

/// Then, for an orderly end: ends the threads kept idle for detached jobs and waits until they are gone, each having
/// freed what it holds for itself (its autorelease pool, the TLS library's state of the thread), which would otherwise
/// be cut off with the process. A later job makes its thread anew.
void EndIdleWorkers();

/// The jobs started on workers since the process began, detached or not: every transfer starts one.
std::uint64_t CountStartedJobs();

/// 0, or -1 when a signal cut the sleep short.
int msleep(unsigned long milliseconds);

} // namespace system_util
