#include "features/leaderboards/LeaderboardScreen.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

Ref<TWPopupScreen> LeaderboardScreen::Create(EngineDictionary*, bool) {
    NOT_BUILT_YET("LeaderboardScreen::Create");
    return nullptr;
}

} // namespace tarnwick
