/*
 * Keeps the steps of one key in a queue whose head is the current step; it stays there through
 * retries until its completion is reported.
 */
#include "core/loading/TWSequencesWrapper.h"

namespace velisto {

void TWSequencesWrapper::AddProcess(Ref<TWSequencedProcess> step) {
    steps.push_back(std::move(step));
    ++total;
}

float TWSequencesWrapper::GetProgress() const {
    // The total counts finished steps too: with one of four done, this gives 1 - 3/4 = 0.25.
    // Adding a step later lowers the value.
    return 1 - static_cast<float>(steps.size()) / static_cast<float>(total);
}

void TWSequencesWrapper::StartWrapperProcess() {
    if (const Ref<TWSequencedProcess> step = RunnableStep()) step->StartProcess();
}

void TWSequencesWrapper::StartParallelWrapperProcess() {
    CanStartProcess();
    if (const Ref<TWSequencedProcess> step = RunnableStep()) step->StartParallelProcess();
}

bool TWSequencesWrapper::CompletedWrapperProcess() {
    if (!startable || steps.empty()) return false;
    const Ref<TWSequencedProcess> step = steps.front();
    // The step is still at the head here, so steps its callback adds to this key queue behind it
    // and keep the sequence going.
    step->ProcessCompleted();
    // The callback may have suspended this sequence.
    if (steps.empty()) return false;
    steps.pop_front();
    return steps.empty();
}

void TWSequencesWrapper::SuspendProcesses() {
    for (TWSequencedProcess* step : steps) step->SuspendProcess();
    steps.clear();
}

Ref<TWSequencedProcess> TWSequencesWrapper::RunnableStep() const {
    return startable && !paused && !steps.empty() ? steps.front() : nullptr;
}

} // namespace velisto
