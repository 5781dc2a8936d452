#include "store/purchases/PowerupCartWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> PowerupCartWidget::Create(tarnwick::TWSalesVO* /*sale*/, bool /*isPopup*/) {
    NOT_BUILT_YET("PowerupCartWidget::Create");
    return nullptr;
}

} // namespace sunnyCove
