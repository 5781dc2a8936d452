#pragma once

#include <cstdint>

namespace tarnwick {

/// Where the player stands in the VIP club. Tier 0 is none.
struct VIPStatus {
    int tier = 0;
    std::int64_t statusPoints = 0;
    std::int64_t rewardPoints = 0;
};

/// What the player's tier adds to a level-up, a purchase or an event.
struct VIPBonusData {
    /// The extra coins, as a fraction of the base amount.
    float factor = 0;
    std::int64_t statusPoints = 0;
    std::int64_t rewardPoints = 0;
};

} // namespace tarnwick
