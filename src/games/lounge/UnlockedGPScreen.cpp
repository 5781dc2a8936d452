#include "games/lounge/UnlockedGPScreen.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void UnlockedGPScreen::Show() { NOT_BUILT_YET("UnlockedGPScreen::Show"); }

} // namespace tarnwick
