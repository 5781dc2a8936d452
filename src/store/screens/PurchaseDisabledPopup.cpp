#include "store/screens/PurchaseDisabledPopup.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> PurchaseDisabledPopup::Create(const std::string& /*source*/) {
    NOT_BUILT_YET("PurchaseDisabledPopup::Create");
    return nullptr;
}

} // namespace sunnyCove
