#pragma once

#include "engine/base/EngineObject.h"

namespace whitelabel {

/// Opens and closes machines of every category.
class MachineLoader : public EngineObject {
public:
    static MachineLoader* getInstance();

    void UnloadMachine();

    std::int64_t getLeaderboardWinAmount() const { return leaderboardWinAmount; }
    void setLeaderboardWinAmount(std::int64_t value) { leaderboardWinAmount = value; }

private:
    std::int64_t leaderboardWinAmount = 0;
};

} // namespace whitelabel
