#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// The weekly leaderboard of wins. The game singleton makes a new one for each loading.
class TWLeaderboardManager : public EngineObject {
public:
    void InitializeLeaderboard();
};

} // namespace tarnwick
