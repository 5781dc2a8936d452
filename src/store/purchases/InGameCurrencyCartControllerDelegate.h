#pragma once

#include "engine/base/CallbackTarget.h"

class EngineDictionary;

namespace velisto {

/// The screen that hosts a cart of items bought with coins, told what became of its purchase and of its panels.
class InGameCurrencyCartControllerDelegate : public virtual CallbackTarget {
public:
    ~InGameCurrencyCartControllerDelegate() override = default;

    virtual void OnUserPowerUpsViewClosed() {}
    virtual void BubbleEntryTweenComplete() {}
    virtual void OnUserPowerUpSpawned() {}
    /// The reply's "id" is the item bought, "count" the number of power-ups it gave.
    virtual void InGamePurchaseSuccess(EngineDictionary* reply) = 0;
    /// The reply's "error" is the server's reason; "outofcredits" when the player cannot pay.
    virtual void InGamePurchaseFailed(EngineDictionary* reply) = 0;
    virtual void OnCreditPurchaseSuccess(EngineDictionary* /*reply*/) {}
};

} // namespace velisto
