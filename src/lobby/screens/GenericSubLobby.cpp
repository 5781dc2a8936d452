#include "lobby/screens/GenericSubLobby.h"

#include "core/TWGame.h"
#include "lobby/icons/TWIconContainerData.h"
#include "lobby/icons/TWIconsContainerView.h"
#include "lobby/screens/GenericSubLobbyModel.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace whitelabel {

void GenericSubLobby::LoadContent() {
    TWInteractiveScreen::LoadContent();
    AddView();
    if (velisto::TWWidgetView* view = GetView()) view->OnViewLoad();
    RevealScreen();
    ShowLevelOnHud();
}

void GenericSubLobby::ScreenRevealed() {
    // The main container holds back all but its first page of icons until now.
    const auto* model = GetModel<GenericSubLobbyModel>();
    const tarnwick::TWIconContainerData* main =
        model ? model->GetWidgetData(GenericSubLobbyModel::kMachineWidget) : nullptr;
    const auto* controller = main ? velisto::TWWidgetsManager::GetController(main->controllerName) : nullptr;
    if (auto* container = controller ? controller->GetView<tarnwick::TWIconsContainerView>() : nullptr)
        container->setLobbyScreenRevealed(true);
    LobbyScreen::ScreenRevealed();
}

void GenericSubLobby::Draw() {
    LobbyScreen::Draw();
    RefreshUI();
}

void GenericSubLobby::HandleBackButton() {
    if (tarnwick::TWGameDelegate* delegate = tarnwick::TWGame::GetTWGameDelegate())
        delegate->HandleHudButtons("BackButton");
}

} // namespace whitelabel
