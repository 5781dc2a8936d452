#include "store/screens/PurchaseCancelledFeedbackWidgetView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

Ref<TWPopupScreen> PurchaseCancelledFeedbackWidgetView::CreatePopup(EngineDictionary*) {
    NOT_BUILT_YET("PurchaseCancelledFeedbackWidgetView::CreatePopup");
    return nullptr;
}

} // namespace tarnwick
