#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {

/// The lobby's subscription button: subscribe, collect the day's coins, the calendar and the countdown.
class SubscriptionCollectionWidgetView : public TWWidgetView {
public:
    SubscriptionCollectionWidgetView() : TWWidgetView("SubscriptionCollectionWidget") {}

    void OnViewUpdate() override;
};

} // namespace velisto
