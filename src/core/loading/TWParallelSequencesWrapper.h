#pragma once

#include "core/loading/TWSequencesWrapper.h"

#include <vector>

namespace velisto {

/// Sequences that start together. Finished ones stay listed, so that they count towards the progress.
class TWParallelSequencesWrapper : public EngineObject {
public:
    void AddSequence(Ref<TWSequencesWrapper> sequence) { sequences.push_back(std::move(sequence)); }
    const std::vector<Ref<TWSequencesWrapper>>& getParallelSequences() const { return sequences; }

    void StartParallelProcess(Callback onCompletion);
    void SuspendParallelProcess();
    bool IsCompleted() const;
    void NotifyCompleted() const { completion(); }
    float GetProgress() const;

private:
    std::vector<Ref<TWSequencesWrapper>> sequences;
    Callback completion;
};

} // namespace velisto
