#pragma once

#include "engine/base/Callback.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// The client of the rewards club.
class TarnwickRewardsClubManager : public EngineObject {
public:
    static TarnwickRewardsClubManager* GetInstance();

    bool IsTRCInitialized();
    void AddPoints(double points);
    /// The player's tier in the club, 0 to 4; 0 while the club is not set up.
    int GetTier();
};

} // namespace tarnwick
