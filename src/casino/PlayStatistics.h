#pragma once

#include <cstdint>
#include <string>

class EngineDictionary;

namespace whitelabel {

class WLUserData;

/// Keeps the per-game statistics of a player record. Nothing here saves it.
class PlayStatistics {
public:
    explicit PlayStatistics(WLUserData& record) : record(record) {}

    /// With an empty id only the time of the first spin is kept.
    void RecordSlotSpin(const std::string& machineId);
    void SetSlotSpinCount(const std::string& machineId, std::int64_t spins);
    /// Counts a keno draw or a scratcher card; other games are ignored.
    void RecordRound(const std::string& machineId);
    /// Raises the highest win of slots, keno or scratchers.
    void RecordWin(const std::string& machineId, std::int64_t win);

private:
    void RememberRecentSlot(const std::string& machineId);
    void SetLastPlayed(const char* gameKey, const std::string& machineId);
    EngineDictionary* SlotSpinCounts();

    WLUserData& record;
};

} // namespace whitelabel
