#pragma once

#include "engine/base/CallbackTarget.h"

namespace tarnwick {

/// Keeps the side menu in step with screens, popups and the HUD. The game singleton makes a new one for each loading.
class TWSideMenuManager : public virtual CallbackTarget {
public:
    void HideSideMenu();
    void ScreenRevealed();
    void ScreenRemoved();
    void TWPopupOpened();
    void TWPopupClosed();
    void DisableButtonsInSideMenu();
    void EnableButtonsInSideMenu();
};

} // namespace tarnwick
