#pragma once

#include "core/loading/TWSequencedProcess.h"
#include "engine/base/Ref.h"

#include <deque>

namespace velisto {

/// The steps under one key, which run strictly one after another.
class TWSequencesWrapper : public EngineObject {
public:
    TWSequencesWrapper(std::string key, std::string groupKey) : key(std::move(key)), groupKey(std::move(groupKey)) {}

    const std::string& getProcessKey() const { return key; }
    /// Empty outside a group.
    const std::string& getParallelSequencerKey() const { return groupKey; }

    void AddProcess(Ref<TWSequencedProcess> step);
    bool HaveProcess() const { return !steps.empty(); }
    float GetProgress() const;

    /// Until this is called, the sequence ignores every report.
    void CanStartProcess() { startable = true; }
    void StartWrapperProcess();
    void StartParallelWrapperProcess();
    /// Ends the head step; true when that was the last.
    bool CompletedWrapperProcess();
    void SuspendProcesses();
    void PauseProcess() { paused = true; }
    void ResumeProcess() { paused = false; }

private:
    /// Null while nothing may start.
    Ref<TWSequencedProcess> RunnableStep() const;

    const std::string key;
    const std::string groupKey;
    std::deque<Ref<TWSequencedProcess>> steps;
    int total = 0;
    bool paused = false;
    bool startable = false;
};

} // namespace velisto
