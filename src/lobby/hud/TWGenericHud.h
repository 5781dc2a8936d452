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
    /// Shows the text on the HUD's label of that name.
    void UpdateHudLabel(const std::string& name, const std::string& text);
    /// Fills the HUD's meter of that name to the fraction.
    void SetMetreProgression(const std::string& name, float progress);
    /// Shows the player record's balances again.
    void RefreshHUD(bool animate);
    /// Set as the player leaves a machine, for the lobby that follows.
    bool getIsExitingMachine() const { return isExitingMachine; }
    void setIsExitingMachine(bool exiting) { isExitingMachine = exiting; }
    using TWCasinoHUD::SetPrimaryCurrencyInHUD;

private:
    bool isExitingMachine = false;
};

} // namespace tarnwick
