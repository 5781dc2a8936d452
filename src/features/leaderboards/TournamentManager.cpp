#include "features/leaderboards/TournamentManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void TournamentManager::InitializeTournament() { NOT_BUILT_YET("TournamentManager::InitializeTournament"); }

void TournamentManager::CheckForActiveTournament() { NOT_BUILT_YET("TournamentManager::CheckForActiveTournament"); }

bool TournamentManager::getIsDueloraEnabled() const {
    NOT_BUILT_YET("TournamentManager::getIsDueloraEnabled");
    return false;
}

} // namespace tarnwick
