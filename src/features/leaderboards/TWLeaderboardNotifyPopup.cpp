#include "features/leaderboards/TWLeaderboardNotifyPopup.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

Ref<TWPopupScreen> TWLeaderboardNotifyPopup::Create(EngineDictionary*) {
    NOT_BUILT_YET("TWLeaderboardNotifyPopup::Create");
    return nullptr;
}

} // namespace tarnwick
