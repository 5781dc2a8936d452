#include "store/subscriptions/SubscriptionSaleFailureWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SubscriptionSaleFailureWidget::Create() {
    NOT_BUILT_YET("SubscriptionSaleFailureWidget::Create");
    return nullptr;
}

} // namespace tarnwick
