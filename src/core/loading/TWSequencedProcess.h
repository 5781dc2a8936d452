#pragma once

#include "engine/base/Callback.h"

#include <atomic>
#include <string>

namespace velisto {

/// One step of a sequence: what starts it, what follows its completion, and how often it has been tried.
class TWSequencedProcess : public EngineObject {
public:
    TWSequencedProcess(Callback start, Callback done, std::string key, bool runsOnWorkerThread);

    /// Makes another attempt or, after the last of a series, announces the key instead.
    void StartProcess();
    /// Makes the first attempt only.
    void StartParallelProcess();
    void ProcessCompleted();
    void SuspendProcess() { suspended = true; }

private:
    static constexpr int kMaxAttempts = 3;

    void Run();

    const Callback start;
    const Callback done;
    const std::string key;
    const bool runsOnWorkerThread;
    int attempts = 0;
    std::atomic<bool> suspended = false;
};

} // namespace velisto
