/*
 * Brings up the main lobby, feeds the HUD its level and XP meter, and answers the back key. Until
 * the session's first reveal has ended, the buttons of the lobby and the HUD are locked at load.
 * The delegate holds the flag for this, so it outlives the screen and later visits skip the lock;
 * `MainLobbyRevealAnimationComplete` sets the flag and lifts the lock.
 */
#include "lobby/screens/MainLobby.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWPlatformMediator.h"
#include "core/TWPlatformSDKManager.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/VLSUserDefaults.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/screens/MainLobbyView.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace whitelabel {

using tarnwick::TWGame;

namespace {

bool IsSessionRevealDone() {
    const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    return delegate && delegate->getIsMainLobbyAnimationComplete();
}

void SetHudBackButtonEnabled(bool enabled) {
    tarnwick::TWGenericHud* hud = GenericHud();
    auto* button =
        hud ? hud->GetLayoutObjectByName<tarnwick::TWButton>(tarnwick::TWGameDelegate::kBackButton) : nullptr;
    if (!button) return;
    if (enabled)
        button->EnableButton();
    else
        button->DisableButton();
}

} // namespace

void MainLobby::LoadContent() {
    TWInteractiveScreen::LoadContent();
    AddView();
    RevealScreen();
    if (velisto::TWWidgetView* view = GetView()) view->OnViewLoad();
    if (!IsSessionRevealDone()) {
        DisableAllButtons();
        tarnwick::TWCasinoManager::GetInstance()->DisableAllHUDButtons();
    }
    ShowLevelOnHud();
    // The HUD's back button is off in this lobby whether or not the reveal has ended.
    SetHudBackButtonEnabled(false);
    const std::vector<tarnwick::TWMachineVO*> mostPlayed =
        tarnwick::TWMachineManager::GetInstance()->GetMostPlayedMachineList(1);
    if (!mostPlayed.empty() && mostPlayed.front())
        tarnwick::TWPlatformSDKManager::GetInstance()->SetUserAttributeMostPlayedGame(mostPlayed.front()->displayName);
    tarnwick::TWPlatformMediator::GetInstance()->setTWPlatformDelegate(WLUtility::GetInstance());
}

// The cast gives null both for a missing view and for one that is not a parent wrapper, and then
// only the base class hears of the reveal.
void MainLobby::ScreenRevealed() {
    if (auto* wrapper = dynamic_cast<velisto::TWWidgetViewParentWrapper*>(GetView())) wrapper->ParentRevealed();
    LobbyScreen::ScreenRevealed();
}

void MainLobby::Update(std::int64_t milliseconds) {
    tarnwick::TWLevelManager* levels = tarnwick::TWLevelManager::GetInstance();
    // `ShowLevelOnHud` sets the meter once at load. While it is moving, its running value is
    // written here before the base class updates the HUD.
    if (levels->IsLevelMeterInProgress()) {
        if (tarnwick::TWGenericHud* hud = GenericHud())
            hud->SetMetreProgression("XPMeter", levels->GetCurrentLevelBarProgress());
    }
    LobbyScreen::Update(milliseconds);
    RefreshUI();
}

void MainLobby::HandleBackButton() {
    // A side menu that closes uses up the key: no quit alert and no saving.
    if (tarnwick::TWSideMenuManager* menu = TWGame::GetSideMenuManager(); menu && menu->CloseForBackKey()) return;
    velisto::TWGenericUtils::ShowQuitAlert();
    tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    if (users) {
        users->SaveOffsetUserData();
        users->SaveModifiedUserData();
    }
    velisto::VLSUserDefaults::standardUserDefaults()->synchronize();
}

void MainLobby::OnControllerAdded() { engine::Log("Main lobby controller added"); }

void MainLobby::OnControllerRemoved() { engine::Log("Main lobby controller removed"); }

void MainLobby::MainLobbyRevealAnimationComplete() {
    tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    if (delegate && !delegate->getIsMainLobbyAnimationComplete()) {
        delegate->setIsMainLobbyAnimationComplete(true);
        EnableAllButtons();
        tarnwick::TWCasinoManager::GetInstance()->EnableAllHUDButtons();
        // `EnableAllHUDButtons` has just run for the whole HUD, so the back button must be
        // switched off after it, not before.
        SetHudBackButtonEnabled(false);
    }
    // Outside the check above, so the side menu is created at every reveal and not only at the
    // session's first.
    if (tarnwick::TWSideMenuManager* menu = TWGame::GetSideMenuManager()) menu->CreateSideMenu(false, true);
}

} // namespace whitelabel
