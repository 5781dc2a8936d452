#include "features/loyalty/TarnwickRewardsClubManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

TarnwickRewardsClubManager* TarnwickRewardsClubManager::GetInstance() {
    static auto* instance = new TarnwickRewardsClubManager;
    return instance;
}

bool TarnwickRewardsClubManager::IsTRCInitialized() {
    NOT_BUILT_YET("TarnwickRewardsClubManager::IsTRCInitialized");
    return false;
}

void TarnwickRewardsClubManager::AddPoints(double) { NOT_BUILT_YET("TarnwickRewardsClubManager::AddPoints"); }

int TarnwickRewardsClubManager::GetTier() {
    if (!IsTRCInitialized()) return 0;
    NOT_BUILT_YET("TarnwickRewardsClubManager::GetTier");
    return 0;
}

} // namespace tarnwick
