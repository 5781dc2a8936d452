#include "features/challenges/DCWelcomePopup.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void DCWelcomePopup::LoadContent() {
    TWPopupScreen::LoadContent();
    NOT_BUILT_YET("DCWelcomePopup::LoadContent");
}

} // namespace tarnwick
