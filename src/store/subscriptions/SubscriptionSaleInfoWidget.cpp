#include "store/subscriptions/SubscriptionSaleInfoWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SubscriptionSaleInfoWidget::Create() {
    NOT_BUILT_YET("SubscriptionSaleInfoWidget::Create");
    return nullptr;
}

} // namespace tarnwick
