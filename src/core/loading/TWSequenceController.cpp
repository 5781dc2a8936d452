/*
 * Drives keyed steps from reports that arrive as notifications. Steps are filed by key and, when a
 * group is named, the new sequence is held by that group too. Nothing runs until the group or the
 * key is started; after that a completion report ends the step at the head of its sequence and
 * starts the next, and the end of the last one leads to a check of the group. A failure report
 * starts the same step again. Finished sequences and groups leave the maps.
 */
#include "core/loading/TWSequenceController.h"

#include "core/loading/TWParallelSequencesWrapper.h"
#include "engine/base/EngineString.h"
#include "engine/base/Log.h"
#include "foundation/VLSNotificationCenter.h"

namespace velisto {

namespace {

constexpr const char* kProcessCompleted = "TWSequenceController::ProcessCompleted";
constexpr const char* kProcessFailed = "TWSequenceController::ProcessFailed";

// The holder is never deleted, so it outlives other static objects; purging releases only the
// controller inside it.
Ref<TWSequenceController>& SequenceControllerInstance() {
    static auto& instance = *new Ref<TWSequenceController>;
    return instance;
}

/// A callback may have put a new entry under the key, which must stay.
template <class T>
void EraseIfStill(std::map<std::string, Ref<T>>& entries, const std::string& key, const T* entry) {
    if (const auto found = entries.find(key); found != entries.end() && found->second == entry) entries.erase(found);
}

} // namespace

// Reports do not create the controller: they are handled only once GetInstance has built it and
// these observers are in place.
TWSequenceController::TWSequenceController() {
    Observe(kProcessCompleted, this, &TWSequenceController::OnProcessCompleted);
    Observe(kProcessFailed, this, &TWSequenceController::OnProcessFailed);
}

TWSequenceController::~TWSequenceController() = default;

TWSequenceController* TWSequenceController::GetInstance() {
    if (!SequenceControllerInstance())
        SequenceControllerInstance() = Ref<TWSequenceController>::Adopt(new TWSequenceController);
    return SequenceControllerInstance();
}

void TWSequenceController::PurgeTWSequenceController() { SequenceControllerInstance() = nullptr; }

// The report names a key, not a step, so each step must report its end once. With steps A and B
// under one key, a repeated report for A would end B.
void TWSequenceController::ProcessCompleted(const std::string& key) {
    Post(kProcessCompleted, MakeRef<EngineString>(key));
}

void TWSequenceController::ProcessFailed(const std::string& key) { Post(kProcessFailed, MakeRef<EngineString>(key)); }

void TWSequenceController::AddToSequencer(Callback start, Callback done, const std::string& key,
                                          const std::string& groupKey, bool runsOnWorkerThread) {
    Ref<TWSequencesWrapper>& sequence = sequences[key];
    // The group counts only when the key is new. If "a" is added to "g1" and then to "g2", both
    // steps run in the "g1" sequence and "g2" is not created by the second call; starting "g2"
    // would then do nothing, and its completion would not be called.
    if (!sequence) {
        sequence = MakeRef<TWSequencesWrapper>(key, groupKey);
        if (!groupKey.empty()) {
            Ref<TWParallelSequencesWrapper>& group = groups[groupKey];
            if (!group) group = MakeRef<TWParallelSequencesWrapper>();
            engine::Log("adding %s to %s", key.c_str(), groupKey.c_str());
            group->AddSequence(sequence);
        }
    }
    sequence->AddProcess(MakeRef<TWSequencedProcess>(std::move(start), std::move(done), key, runsOnWorkerThread));
}

void TWSequenceController::StartTWSequencedParallelProcess(const std::string& groupKey, Callback completion) {
    if (const auto group = FindGroup(groupKey)) group->StartParallelProcess(std::move(completion));
}

// The sequence must be made startable first, because a restart alone leaves a sequence that was
// never started idle.
void TWSequenceController::StartTWSequencedProcess(const std::string& key) {
    if (const auto sequence = FindSequence(key)) sequence->CanStartProcess();
    RestartTWSequencedProcess(key);
}

void TWSequenceController::RestartTWSequencedProcess(const std::string& key) {
    if (const auto sequence = FindSequence(key)) sequence->StartWrapperProcess();
}

void TWSequenceController::SuspendSequencer(const std::string& key) { sequences.erase(key); }

void TWSequenceController::SuspendParallelSequencer(const std::string& groupKey) {
    const auto group = FindGroup(groupKey);
    if (!group) return;
    for (const TWSequencesWrapper* sequence : group->getParallelSequences()) {
        EraseIfStill(sequences, sequence->getProcessKey(), sequence);
    }
    group->SuspendParallelProcess();
    groups.erase(groupKey);
}

// The key is copied because the call erases the map entry that the original lives in.
void TWSequenceController::SuspendAllParallelSequencer() {
    while (!groups.empty()) SuspendParallelSequencer(std::string(groups.begin()->first));
}

// A step already running goes on, and its report still ends it, but the next one does not start.
// After resuming, the key has to be started again to go on.
void TWSequenceController::PauseSequencer(const std::string& key) {
    if (const auto sequence = FindSequence(key)) sequence->PauseProcess();
}

void TWSequenceController::ResumeSequencer(const std::string& key) {
    if (const auto sequence = FindSequence(key)) sequence->ResumeProcess();
}

bool TWSequenceController::HaveSequence(const std::string& key) const {
    const auto sequence = FindSequence(key);
    return sequence && sequence->HaveProcess();
}

float TWSequenceController::GetProgress(const std::string& key) const {
    const auto sequence = FindSequence(key);
    return sequence ? sequence->GetProgress() : 1;
}

float TWSequenceController::GetProgressForParallelProcess(const std::string& groupKey) const {
    const auto group = FindGroup(groupKey);
    return group ? group->GetProgress() : 1;
}

Ref<TWSequencesWrapper> TWSequenceController::FindSequence(const std::string& key) const {
    const auto found = sequences.find(key);
    return found == sequences.end() ? nullptr : found->second;
}

Ref<TWParallelSequencesWrapper> TWSequenceController::FindGroup(const std::string& groupKey) const {
    const auto found = groups.find(groupKey);
    return found == groups.end() ? nullptr : found->second;
}

void TWSequenceController::OnProcessCompleted(EngineString* key) {
    const auto sequence = FindSequence(key->GetText());
    if (!sequence) return;
    // A callback may purge the sequencer.
    const Ref<TWSequenceController> self = this;
    // False also covers a sequence that was not started or was suspended by the callback; starting
    // it then does nothing.
    if (!sequence->CompletedWrapperProcess()) return sequence->StartWrapperProcess();
    CompleteGroupIfDone(*sequence);
    // The group's completion may have added steps under this key. They joined this sequence, so it
    // stays while it has any.
    if (!sequence->HaveProcess()) EraseIfStill(sequences, key->GetText(), sequence.Get());
}

void TWSequenceController::OnProcessFailed(EngineString* key) { RestartTWSequencedProcess(key->GetText()); }

// A sequence outside a group has an empty group key, under which no group is ever filed, so the
// lookup ends the work here.
void TWSequenceController::CompleteGroupIfDone(const TWSequencesWrapper& finished) {
    const std::string& groupKey = finished.getParallelSequencerKey();
    const auto group = FindGroup(groupKey);
    if (!group) return;
    engine::Log("CompletedWrapperProcess %s to %s", finished.getProcessKey().c_str(), groupKey.c_str());
    if (!group->IsCompleted()) return engine::Log("try to remove %s", groupKey.c_str());
    engine::Log("removing %s", groupKey.c_str());
    group->NotifyCompleted();
    EraseIfStill(groups, groupKey, group.Get());
}

} // namespace velisto
