/*
 * Passes the screen's events on to its view, which is loaded with the content, told of the reveal
 * and followed by a UI refresh on every draw.
 */
#include "lobby/screens/GenericSubLobby.h"

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "lobby/screens/GenericSubLobbyView.h"
#include "lobby/side_menu/TWSideMenuManager.h"

namespace whitelabel {

void GenericSubLobby::LoadContent() {
    TWInteractiveScreen::LoadContent();
    AddView();
    // Must follow AddView, which supplies the view looked up here.
    if (velisto::TWWidgetView* view = GetView()) view->OnViewLoad();
    RevealScreen();
    ShowLevelOnHud();
}

void GenericSubLobby::ScreenRevealed() {
    if (auto* view = GetView<GenericSubLobbyView>()) view->LobbyScreenRevealed();
    LobbyScreen::ScreenRevealed();
}

void GenericSubLobby::Draw() {
    LobbyScreen::Draw();
    RefreshUI();
}

void GenericSubLobby::HandleBackButton() {
    // A side menu that uses the key ends the handling; otherwise the key acts as the HUD's back
    // button.
    if (tarnwick::TWSideMenuManager* menu = tarnwick::TWGame::GetSideMenuManager(); menu && menu->CloseForBackKey())
        return;
    if (tarnwick::TWGameDelegate* delegate = tarnwick::TWGame::GetTWGameDelegate())
        delegate->HandleHudButtons(tarnwick::TWGameDelegate::kBackButton);
}

} // namespace whitelabel
