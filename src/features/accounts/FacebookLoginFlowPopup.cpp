#include "features/accounts/FacebookLoginFlowPopup.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

Ref<TWPopupScreen> FacebookLoginFlowPopup::Create(bool) {
    NOT_BUILT_YET("FacebookLoginFlowPopup::Create");
    return nullptr;
}

} // namespace tarnwick
