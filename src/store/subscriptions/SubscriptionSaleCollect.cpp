#include "store/subscriptions/SubscriptionSaleCollect.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

Ref<TWPopupScreen> SubscriptionSaleCollect::Create(SubscriptionSaleVO* /*subscription*/) {
    NOT_BUILT_YET("SubscriptionSaleCollect::Create");
    return nullptr;
}

} // namespace tarnwick
