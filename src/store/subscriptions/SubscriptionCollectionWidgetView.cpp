#include "store/subscriptions/SubscriptionCollectionWidgetView.h"

#include "foundation/NotBuiltYet.h"

namespace velisto {

void SubscriptionCollectionWidgetView::OnViewUpdate() {
    NOT_BUILT_YET("SubscriptionCollectionWidgetView::OnViewUpdate");
}

} // namespace velisto
