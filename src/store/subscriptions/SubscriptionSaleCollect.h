#pragma once

#include "engine/base/Ref.h"

namespace tarnwick {

class TWPopupScreen;
class TWSalesVO;

/// The daily collect of a subscription's reward.
class SubscriptionSaleCollect {
public:
    static Ref<TWPopupScreen> Create(TWSalesVO* subscription);
};

} // namespace tarnwick
