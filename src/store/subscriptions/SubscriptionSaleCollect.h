#pragma once

#include "engine/base/Ref.h"

namespace tarnwick {

class TWPopupScreen;
class SubscriptionSaleVO;

/// The daily collect of a subscription's reward.
class SubscriptionSaleCollect {
public:
    static Ref<TWPopupScreen> Create(SubscriptionSaleVO* subscription);
};

} // namespace tarnwick
