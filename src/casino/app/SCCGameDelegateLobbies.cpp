#include "casino/app/SCCGameDelegate.h"
#include "foundation/NotBuiltYet.h"

namespace sunnyCove {

tarnwick::TWGenericHud* SCCGameDelegate::getGeneralGameHUD() {
    NOT_BUILT_YET("SCCGameDelegate::getGeneralGameHUD");
    return nullptr;
}

void SCCGameDelegate::CheckAndTriggerCustomGoldParlorPopup() {
    NOT_BUILT_YET("SCCGameDelegate::CheckAndTriggerCustomGoldParlorPopup");
}

} // namespace sunnyCove
