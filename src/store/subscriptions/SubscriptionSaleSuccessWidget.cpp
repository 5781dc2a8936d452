#include "store/subscriptions/SubscriptionSaleSuccessWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SubscriptionSaleSuccessWidget::Create() {
    NOT_BUILT_YET("SubscriptionSaleSuccessWidget::Create");
    return nullptr;
}

} // namespace tarnwick
