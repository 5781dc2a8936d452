#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The calendar of the days of a subscription, with those already collected.
class SubscriptionSaleCalendarWidget {
public:
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
