#include "casino/app/SCCGameDelegate.h"
#include "foundation/NotBuiltYet.h"

namespace sunnyCove {

void SCCGameDelegate::CheckAndTriggerCustomGoldParlorPopup() {
    NOT_BUILT_YET("SCCGameDelegate::CheckAndTriggerCustomGoldParlorPopup");
}

} // namespace sunnyCove
