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
};

} // namespace tarnwick
