#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>

class EngineDictionary;

namespace whitelabel {

/// Opens and closes machines of every category.
class MachineLoader : public EngineObject {
public:
    static MachineLoader* getInstance();

    void UnloadMachine();
    /// One accepted message of an in-house web game: the common events, then the category's loader and the casino.
    void HandleMachineEvent(EngineDictionary* message);

    std::int64_t getLeaderboardWinAmount() const { return leaderboardWinAmount; }
    void setLeaderboardWinAmount(std::int64_t value) { leaderboardWinAmount = value; }

private:
    std::int64_t leaderboardWinAmount = 0;
};

} // namespace whitelabel
