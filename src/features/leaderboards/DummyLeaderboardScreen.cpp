#include "features/leaderboards/DummyLeaderboardScreen.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void DummyLeaderboardScreen::Show() { NOT_BUILT_YET("DummyLeaderboardScreen::Show"); }

} // namespace tarnwick
