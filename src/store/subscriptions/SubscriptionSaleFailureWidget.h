#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// Tells the player that a subscription's renewal was interrupted.
class SubscriptionSaleFailureWidget {
public:
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
