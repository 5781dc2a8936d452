#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// Welcomes the player to a subscription that was just bought.
class SubscriptionSaleSuccessWidget {
public:
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick
