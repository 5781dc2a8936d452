#include "store/purchases/DaubAlertWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> DaubAlertWidget::Create(tarnwick::TWSalesVO* /*sale*/, bool /*isPopup*/) {
    NOT_BUILT_YET("DaubAlertWidget::Create");
    return nullptr;
}

} // namespace sunnyCove
