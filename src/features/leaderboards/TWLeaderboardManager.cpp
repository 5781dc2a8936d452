#include "features/leaderboards/TWLeaderboardManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void TWLeaderboardManager::InitializeLeaderboard() { NOT_BUILT_YET("TWLeaderboardManager::InitializeLeaderboard"); }

void TWLeaderboardManager::UpdateStatus() { NOT_BUILT_YET("TWLeaderboardManager::UpdateStatus"); }

void TWLeaderboardManager::SetUserLeaderboard(std::int64_t) {
    NOT_BUILT_YET("TWLeaderboardManager::SetUserLeaderboard");
}

void TWLeaderboardManager::ShowLeaderboard(bool) { NOT_BUILT_YET("TWLeaderboardManager::ShowLeaderboard"); }

void TWLeaderboardManager::setIsTournamentTopPlayers(bool) {
    NOT_BUILT_YET("TWLeaderboardManager::setIsTournamentTopPlayers");
}

void TWLeaderboardManager::ShowTournamentLeaderboard() {
    NOT_BUILT_YET("TWLeaderboardManager::ShowTournamentLeaderboard");
}

} // namespace tarnwick
