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

    // The native HUD views over a web game.

    /// Makes or reuses the native views for the orientation.
    void LoadNativeHUD(bool portrait, bool flag);
    float GetNativeHUDHeight() const;
    void ShowWebGameHUD();
    /// True also destroys the HUD's widgets.
    void HideWebGameHUD(bool destroy);
    void ShowNativeHUD();
    void HideNativeHUD();
    void BringNativeViewToFront();
    void SetViewVisiblity(const std::string& view, bool visible);
    void EnableHudButtons();
    void DisableHudButtons();
    bool getIsHUDEnabled() const;
    void setIsHUDEnabled(bool enabled);
    /// Hidden over a web view.
    bool getIsHUDHidden() const;
    void setIsHUDHidden(bool hidden);
    void RefreshHUD(bool flag);
    void UpdateHudLabel(const std::string& name, const std::string& text);
    void SetMetreProgression(const std::string& name, float fraction);
    /// The XP that arrived while a level-up was being shown.
    void UpdatePendingXPProgress();
    void ShowLevelUpAnim();
    void PlayCartAndDueloraAnimation(bool first, bool second);
    /// While set, the HUD leaves its values as they are.
    bool getDisableUpdate() const { return disableUpdate; }
    void setDisableUpdate(bool disable) { disableUpdate = disable; }
    using TWCasinoHUD::SetPrimaryCurrencyInHUD;

private:
    bool disableUpdate = false;
};

} // namespace tarnwick
