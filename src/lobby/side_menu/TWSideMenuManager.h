#pragma once

#include "engine/base/CallbackTarget.h"

namespace tarnwick {

/// Keeps the side menu in step with screens, popups and the HUD. The game singleton makes a new one for each loading.
class TWSideMenuManager : public virtual CallbackTarget {
public:
    void ClearSideMenu();
    void CheckAndAddSidemenuButtons();
    void CreateSideMenu(bool firstFlag, bool secondFlag);
    void ShowSideMenu();
    void HideSideMenu();
    void ScreenRevealed();
    void ScreenRemoved();
    void TWPopupOpened();
    void TWPopupClosed();
    void DisableButtonsInSideMenu();
    void EnableButtonsInSideMenu();
    void RemoveSideMenu();
    /// Makes the menu again when the next machine loads.
    void setCreateSideMenuOnMachineLoad(bool create);
    bool getForceHideSideMenu() const;

    /// While set, screen reveals and removals leave the menu alone.
    bool getEnableManualMode() const { return manualMode; }
    void setEnableManualMode(bool manual) { manualMode = manual; }

private:
    bool manualMode = false;
};

} // namespace tarnwick
