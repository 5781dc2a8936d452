#include "features/leaderboards/TWLeaderboardManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void TWLeaderboardManager::InitializeLeaderboard() { NOT_BUILT_YET("TWLeaderboardManager::InitializeLeaderboard"); }

} // namespace tarnwick
