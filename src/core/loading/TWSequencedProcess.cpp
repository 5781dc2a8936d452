/*
 * Runs one step's callbacks and counts its attempts, on the calling thread or a detached one;
 * suspending it stops later calls.
 */
#include "core/loading/TWSequencedProcess.h"

#include "core/loading/TWSequenceController.h"
#include "engine/base/EngineString.h"
#include "foundation/Thread.h"
#include "foundation/VLSNotificationCenter.h"

namespace velisto {

TWSequencedProcess::TWSequencedProcess(Callback start, Callback done, std::string key, bool runsOnWorkerThread)
    : start(std::move(start)), done(std::move(done)), key(std::move(key)), runsOnWorkerThread(runsOnWorkerThread) {}

void TWSequencedProcess::StartProcess() {
    if (suspended) return;
    // Calls one to three run the step. The fourth finds attempts at 3, resets it to 0 and only
    // announces the key; a fifth would run the step as attempt one.
    if (attempts == kMaxAttempts) {
        attempts = 0;
        Post(TWSequenceController::kRetryCountExceeded, EngineString::Create(key));
        return;
    }
    ++attempts;
    Run();
}

void TWSequencedProcess::StartParallelProcess() {
    if (attempts == 0) StartProcess();
}

void TWSequencedProcess::ProcessCompleted() {
    if (!suspended) done();
}

void TWSequencedProcess::Run() {
    if (!runsOnWorkerThread) return start();
    // The Ref keeps the step alive for the thread, which checks again in case of suspension
    // meanwhile.
    system_util::RunDetached([step = Ref<TWSequencedProcess>(this)] {
        if (!step->suspended) step->start();
    });
}

} // namespace velisto
