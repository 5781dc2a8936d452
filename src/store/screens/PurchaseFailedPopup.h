#pragma once

#include "engine/base/Ref.h"

namespace tarnwick {
class TWPopupScreen;
}

namespace sunnyCove {

/// Tells the player that a purchase did not go through.
class PurchaseFailedPopup {
public:
    /// Error types 0 and 1 give the purchase-error form, 2 the purchase-cancelled form.
    static constexpr int kPurchaseError = 0;
    static constexpr int kPurchaseCancelled = 2;

    static Ref<tarnwick::TWPopupScreen> Create(int errorType, bool applyTween);
};

} // namespace sunnyCove
