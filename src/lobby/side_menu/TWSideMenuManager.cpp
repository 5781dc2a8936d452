#include "lobby/side_menu/TWSideMenuManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void TWSideMenuManager::HideSideMenu() { NOT_BUILT_YET("TWSideMenuManager::HideSideMenu"); }

void TWSideMenuManager::ScreenRevealed() { NOT_BUILT_YET("TWSideMenuManager::ScreenRevealed"); }

void TWSideMenuManager::ScreenRemoved() { NOT_BUILT_YET("TWSideMenuManager::ScreenRemoved"); }

void TWSideMenuManager::TWPopupOpened() { NOT_BUILT_YET("TWSideMenuManager::TWPopupOpened"); }

void TWSideMenuManager::TWPopupClosed() { NOT_BUILT_YET("TWSideMenuManager::TWPopupClosed"); }

void TWSideMenuManager::DisableButtonsInSideMenu() { NOT_BUILT_YET("TWSideMenuManager::DisableButtonsInSideMenu"); }

void TWSideMenuManager::EnableButtonsInSideMenu() { NOT_BUILT_YET("TWSideMenuManager::EnableButtonsInSideMenu"); }

void TWSideMenuManager::ClearSideMenu() { NOT_BUILT_YET("TWSideMenuManager::ClearSideMenu"); }

void TWSideMenuManager::CheckAndAddSidemenuButtons() { NOT_BUILT_YET("TWSideMenuManager::CheckAndAddSidemenuButtons"); }

void TWSideMenuManager::CreateSideMenu(bool, bool) { NOT_BUILT_YET("TWSideMenuManager::CreateSideMenu"); }

void TWSideMenuManager::ShowSideMenu() { NOT_BUILT_YET("TWSideMenuManager::ShowSideMenu"); }

void TWSideMenuManager::RemoveSideMenu() { NOT_BUILT_YET("TWSideMenuManager::RemoveSideMenu"); }

bool TWSideMenuManager::getForceHideSideMenu() const {
    NOT_BUILT_YET("TWSideMenuManager::getForceHideSideMenu");
    return false;
}

} // namespace tarnwick
