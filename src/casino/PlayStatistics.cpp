/*
 * Updates the statistics trees of a player record after spins, rounds and wins. The methods read a
 * value, work out the new one and store it under its key in the same record. All state lives in
 * that record, so a PlayStatistics object keeps nothing of its own and must not outlive it.
 */
#include "casino/PlayStatistics.h"

#include "casino/MachineIds.h"
#include "data/player/WLUserData.h"
#include "engine/base/Clock.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"

namespace whitelabel {
namespace {

constexpr char kFirstPlayed[] = "first_played";
constexpr char kHighestWin[] = "highest_win";
constexpr char kRecentSlots[] = "last_played";
constexpr char kSlotSpins[] = "slotmachine_spins";
constexpr int kRecentSlotsKept = 2;

void KeepFirstPlayTime(EngineDictionary* stats) {
    // A stored 0 counts as not yet played, so later calls leave the first time alone.
    if (tree::Int64(stats, kFirstPlayed) == 0) tree::Set(stats, kFirstPlayed, engine::Clock::Seconds());
}

void CountOne(EngineDictionary* counts, const std::string& machineId) {
    tree::Set(counts, machineId, tree::Int64(counts, machineId) + 1);
}

} // namespace

// The id is not checked for being a slot, unlike in RecordRound and RecordWin, so the caller has
// to know that it is one.
void PlayStatistics::RecordSlotSpin(const std::string& machineId) {
    KeepFirstPlayTime(record.slotsStats);
    if (machineId.empty()) return;
    SetLastPlayed("slots", machineId);
    RememberRecentSlot(machineId);
    CountOne(SlotSpinCounts(), machineId);
}

void PlayStatistics::SetSlotSpinCount(const std::string& machineId, std::int64_t spins) {
    tree::Set(SlotSpinCounts(), machineId, spins);
}

void PlayStatistics::RecordRound(const std::string& machineId) {
    // A keno draw leaves the last played machine as it was, while a scratcher card replaces it.
    if (IsKenoId(machineId)) {
        KeepFirstPlayTime(record.kenoStats);
        CountOne(tree::Dictionary(record.kenoStats, "kenoroom_draws"), machineId);
    } else if (IsScratcherId(machineId)) {
        KeepFirstPlayTime(record.scratcherStats);
        SetLastPlayed("scratchers", machineId);
        CountOne(tree::Dictionary(record.scratcherStats, "machine_rounds"), machineId);
    }
}

void PlayStatistics::RecordWin(const std::string& machineId, std::int64_t win) {
    EngineDictionary* stats = nullptr;
    if (IsSlotId(machineId)) {
        stats = record.slotsStats;
    } else if (IsKenoId(machineId)) {
        stats = record.kenoStats;
    } else if (IsScratcherId(machineId)) {
        stats = record.scratcherStats;
    }
    if (win > tree::Int64(stats, kHighestWin)) tree::Set(stats, kHighestWin, win);
}

void PlayStatistics::RememberRecentSlot(const std::string& machineId) {
    EngineArray* recent = EngineArray::CreateFrom(tree::Array(record.slotsStats, kRecentSlots));
    // An id already in the list is taken out and added again at the end, so the list runs from
    // oldest to newest. From [A, B], playing A gives [B, A], and playing C then drops B and gives
    // [A, C].
    for (int index = 0; index < recent->Count(); ++index) {
        if (tree::Text(recent->At(index)) != machineId) continue;
        recent->RemoveAt(index);
        break;
    }
    tree::Add(recent, machineId);
    if (recent->Count() > kRecentSlotsKept) recent->RemoveAt(0);
    tree::Set(record.slotsStats, kRecentSlots, recent);
}

void PlayStatistics::SetLastPlayed(const char* gameKey, const std::string& machineId) {
    tree::Set(record.lastPlayedMachineDetails, gameKey, machineId);
    // Each game has its own key, while this one is overwritten by whichever game came last.
    tree::Set(record.lastPlayedMachineDetails, "lastPlayed", machineId);
}

EngineDictionary* PlayStatistics::SlotSpinCounts() {
    if (!tree::Dictionary(record.slotsStats, kSlotSpins))
        tree::Set(record.slotsStats, kSlotSpins, tree::MakeDictionary());
    // Read again after the possible insert, so the caller gets the dictionary that the record now
    // holds.
    return tree::Dictionary(record.slotsStats, kSlotSpins);
}

} // namespace whitelabel
