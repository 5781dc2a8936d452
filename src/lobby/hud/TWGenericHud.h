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

    /// Shows the player record's values again; `force` also restarts what is counting.
    void RefreshHUD(bool force);
    void ShowNativeHUD();
    void HideNativeHUD();
    /// In device pixels.
    float GetNativeHUDHeight();
    void PlayCartAndDueloraAnimation(bool first, bool second);

    /// While set, the HUD leaves its values as they are.
    bool getDisableUpdate() const { return disableUpdate; }
    void setDisableUpdate(bool disable) { disableUpdate = disable; }
    bool getIsHUDHidden() const { return hudHidden; }
    void setIsHUDHidden(bool hidden) { hudHidden = hidden; }
    using TWCasinoHUD::SetPrimaryCurrencyInHUD;

private:
    bool disableUpdate = false;
    bool hudHidden = false;
};

} // namespace tarnwick
