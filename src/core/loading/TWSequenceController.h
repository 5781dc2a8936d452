#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>

class EngineString;

namespace velisto {

class TWParallelSequencesWrapper;
class TWSequencesWrapper;

/// Runs asynchronous steps. Steps under one key form a sequence and run in order; the sequences of a group run side by
/// side. A step ends when somebody reports its key, not when it returns. A failed step is tried three times in all;
/// then its key is announced, and the next failure report starts a new series.
class TWSequenceController : public EngineObject {
public:
    /// Carries the key.
    static constexpr const char* kRetryCountExceeded = "TWSequencedProcess_RetryCount_Exceeded";

    ~TWSequenceController() override;
    static TWSequenceController* GetInstance();
    static void PurgeTWSequenceController();

    /// Safe on any thread and inside a step: reports are acted on later, in order, on the main loop.
    static void ProcessCompleted(const std::string& key);
    static void ProcessFailed(const std::string& key);

    /// Either callback may be empty. A step for an existing key joins that sequence, whatever group is named.
    void AddToSequencer(Callback start, Callback done, const std::string& key, const std::string& groupKey,
                        bool runsOnWorkerThread = false);

    void StartTWSequencedParallelProcess(const std::string& groupKey, Callback completion);
    void StartTWSequencedProcess(const std::string& key);
    void RestartTWSequencedProcess(const std::string& key);

    void SuspendSequencer(const std::string& key);
    /// Drops the group's steps; its completion is never called.
    void SuspendParallelSequencer(const std::string& groupKey);
    void SuspendAllParallelSequencer();
    void PauseSequencer(const std::string& key);
    /// Starts nothing by itself.
    void ResumeSequencer(const std::string& key);

    bool HaveSequence(const std::string& key) const;
    /// From 0 to 1; 1 for a key that is not there.
    float GetProgress(const std::string& key) const;
    float GetProgressForParallelProcess(const std::string& groupKey) const;

private:
    TWSequenceController();

    Ref<TWSequencesWrapper> FindSequence(const std::string& key) const;
    Ref<TWParallelSequencesWrapper> FindGroup(const std::string& groupKey) const;
    void OnProcessCompleted(EngineString* key);
    void OnProcessFailed(EngineString* key);
    void CompleteGroupIfDone(const TWSequencesWrapper& finished);

    std::map<std::string, Ref<TWSequencesWrapper>> sequences;
    std::map<std::string, Ref<TWParallelSequencesWrapper>> groups;
};

} // namespace velisto
