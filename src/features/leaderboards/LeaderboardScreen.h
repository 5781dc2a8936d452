#pragma once

#include "engine/base/Ref.h"

class EngineDictionary;

namespace tarnwick {

class TWPopupScreen;

/// The weekly leaderboard: its tabs of standings, the prize table and the player's own row.
class LeaderboardScreen {
public:
    /// The caller shows it.
    static Ref<TWPopupScreen> Create(EngineDictionary* reply, bool openedAfterRankUp);
};

} // namespace tarnwick
