#include "store/screens/PurchaseFailedPopup.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> PurchaseFailedPopup::Create(int /*errorType*/, bool /*applyTween*/) {
    NOT_BUILT_YET("PurchaseFailedPopup::Create");
    return nullptr;
}

} // namespace sunnyCove
