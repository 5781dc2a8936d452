#include "features/loyalty/UnlockedLoyaltyMallScreen.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void UnlockedLoyaltyMallScreen::Show() { NOT_BUILT_YET("UnlockedLoyaltyMallScreen::Show"); }

} // namespace tarnwick
