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
    bool getForceHideSideMenu() const;

    /// While set, screen reveals and removals leave the menu alone.
    bool getEnableManualMode() const { return manualMode; }
    void setEnableManualMode(bool manual) { manualMode = manual; }
    /// Whether the next machine builds the side menu over its game.
    bool getCreateSideMenuOnMachineLoad() const { return createOnMachineLoad; }
    void setCreateSideMenuOnMachineLoad(bool create) { createOnMachineLoad = create; }

private:
    bool manualMode = false;
    bool createOnMachineLoad = true;
};

} // namespace tarnwick
