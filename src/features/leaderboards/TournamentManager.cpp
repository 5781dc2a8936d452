#include "features/leaderboards/TournamentManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void TournamentManager::InitializeTournament() { NOT_BUILT_YET("TournamentManager::InitializeTournament"); }

void TournamentManager::CheckForActiveTournament() { NOT_BUILT_YET("TournamentManager::CheckForActiveTournament"); }

bool TournamentManager::getIsDueloraEnabled() const {
    NOT_BUILT_YET("TournamentManager::getIsDueloraEnabled");
    return false;
}

void TournamentManager::UpdateTournamentStatus() { NOT_BUILT_YET("TournamentManager::UpdateTournamentStatus"); }

int TournamentManager::getCurrentTournamentStatus() const {
    NOT_BUILT_YET("TournamentManager::getCurrentTournamentStatus");
    return 0;
}

DueloraDataVO* TournamentManager::getDueloraDataVO() const {
    NOT_BUILT_YET("TournamentManager::getDueloraDataVO");
    return nullptr;
}

bool TournamentManager::CheckDueloraSurfacingCanBeShown(SurfacingType) {
    NOT_BUILT_YET("TournamentManager::CheckDueloraSurfacingCanBeShown");
    return false;
}

void TournamentManager::TriggerCurtainRaiser() { NOT_BUILT_YET("TournamentManager::TriggerCurtainRaiser"); }

void TournamentManager::SetBlobVariableForDueloraSurfacing() {
    NOT_BUILT_YET("TournamentManager::SetBlobVariableForDueloraSurfacing");
}

void TournamentManager::LoadTournamentMachine() { NOT_BUILT_YET("TournamentManager::LoadTournamentMachine"); }

std::string TournamentManager::GetAlertText() const {
    NOT_BUILT_YET("TournamentManager::GetAlertText");
    return {};
}

void TournamentManager::TWSlideMenuDueloraBtnTap() { NOT_BUILT_YET("TournamentManager::TWSlideMenuDueloraBtnTap"); }

std::string TournamentManager::getCurrentTournamentType() const {
    NOT_BUILT_YET("TournamentManager::getCurrentTournamentType");
    return {};
}

std::string TournamentManager::getCustomMessage() const {
    NOT_BUILT_YET("TournamentManager::getCustomMessage");
    return {};
}

} // namespace tarnwick
