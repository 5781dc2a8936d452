/*
 * Runs a group of sequences side by side and derives the group's completion and progress from
 * those it lists.
 */
#include "core/loading/TWParallelSequencesWrapper.h"

#include <algorithm>

namespace velisto {

void TWParallelSequencesWrapper::StartParallelProcess(Callback onCompletion) {
    // Stored before the loop, because a step may finish as it starts.
    completion = std::move(onCompletion);
    // A copy: a step may add to the group, or suspend it, as it starts.
    for (TWSequencesWrapper* sequence : std::vector(sequences)) sequence->StartParallelWrapperProcess();
}

void TWParallelSequencesWrapper::SuspendParallelProcess() {
    for (TWSequencesWrapper* sequence : sequences) sequence->SuspendProcesses();
    sequences.clear();
}

// An empty group counts as completed, as it does after a suspension.
bool TWParallelSequencesWrapper::IsCompleted() const {
    return std::none_of(sequences.begin(), sequences.end(),
                        [](const auto& sequence) { return sequence->HaveProcess(); });
}

float TWParallelSequencesWrapper::GetProgress() const {
    float sum = 0;
    // Each sequence weighs the same: 1 and 0.5 give 0.75.
    for (const TWSequencesWrapper* sequence : sequences) sum += sequence->GetProgress();
    return sum / static_cast<float>(sequences.size());
}

} // namespace velisto
