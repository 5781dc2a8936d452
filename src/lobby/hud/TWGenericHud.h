#pragma once

#include "casino/TWCasinoHUD.h"

namespace tarnwick {

class TWCartButtonController;

/// The casino's HUD.
class TWGenericHud : public TWCasinoHUD {
public:
    using TWCasinoHUD::TWCasinoHUD;

    void SetPrimaryCurrencyInHUD(const std::string& label, std::int64_t value, bool rolling);
    void ShowPiggySmallBetsAnimation();
    void ShowPiggyMaxBetAnimation();
    TWCartButtonController* getCartButtonController();
    void RefreshHUD(bool flag);
    using TWCasinoHUD::SetPrimaryCurrencyInHUD;
};

} // namespace tarnwick
