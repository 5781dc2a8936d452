#pragma once

#include <string>

namespace tarnwick {

/// How the subscription screens name the sale tagged "subscription" in their events.
struct SubscriptionSaleLabel {
    /// The sale's analytics name and the price of its first pack in digits ("DailyMillionaire999"); empty without a
    /// sale.
    std::string label;
    std::string eventId;

    static SubscriptionSaleLabel Current();
};

} // namespace tarnwick
