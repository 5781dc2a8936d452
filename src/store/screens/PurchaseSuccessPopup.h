#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace tarnwick {
class TWPopupScreen;
struct VIPBonusData;
struct VIPStatus;
} // namespace tarnwick

namespace sunnyCove {

/// Confirms a completed store purchase: what it added, the loyalty points and the player's VIP tier, counting the
/// coins up from the pack's base value for a VIP player.
class PurchaseSuccessPopup {
public:
    /// The flag after the analytics name is not read; the store purchase passes false.
    static Ref<tarnwick::TWPopupScreen> Create(std::int64_t initialCoins, std::int64_t powerUps,
                                               std::int64_t daubAlertTime, const tarnwick::VIPBonusData& bonus,
                                               const tarnwick::VIPStatus& status, const std::string& analyticsName,
                                               bool flag, std::int64_t totalCoins, std::int64_t loyaltyPoints,
                                               bool applyTween, bool hasCoins, bool alreadyApplied, bool firstPurchase,
                                               bool subscriptionPurchase);
};

} // namespace sunnyCove
