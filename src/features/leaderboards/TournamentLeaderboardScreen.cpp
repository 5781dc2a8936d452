#include "features/leaderboards/TournamentLeaderboardScreen.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

Ref<TWPopupScreen> TournamentLeaderboardScreen::Create(EngineDictionary*, bool) {
    NOT_BUILT_YET("TournamentLeaderboardScreen::Create");
    return nullptr;
}

} // namespace tarnwick
