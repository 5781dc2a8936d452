#pragma once

#include "casino/TWCasinoHUD.h"

#include <string>

namespace tarnwick {

class TWCartButtonController;

/// Told when a coin flight that it asked for has ended.
class TWGenericHudCollectionAnimDelegate : public virtual CallbackTarget {
public:
    virtual void CollectionAnimCompleted(std::string currency) = 0;
};

/// The casino's HUD.
class TWGenericHud : public TWCasinoHUD {
public:
    using TWCasinoHUD::TWCasinoHUD;

    void SetPrimaryCurrencyInHUD(const std::string& label, std::int64_t value, bool rolling);
    void ShowPiggySmallBetsAnimation();
    void ShowPiggyMaxBetAnimation();
    TWCartButtonController* getCartButtonController();
    virtual void RefreshHUD(bool rolling);
    /// Flies coins from a screen point to the coin counter, and tells the delegate when they have landed.
    void CollectCoinsFrom(EnginePoint from, TWGenericHudCollectionAnimDelegate* delegate);
    void ClearCollectCoinsFromDelegate();
    using TWCasinoHUD::CollectCoinsFrom;
    using TWCasinoHUD::SetPrimaryCurrencyInHUD;
};

} // namespace tarnwick
