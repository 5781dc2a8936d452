#include "store/subscriptions/SubscriptionSaleCalendarWidget.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SubscriptionSaleCalendarWidget::Create() {
    NOT_BUILT_YET("SubscriptionSaleCalendarWidget::Create");
    return nullptr;
}

} // namespace tarnwick
