#pragma once

#include "lobby/screens/LobbyScreen.h"

namespace whitelabel {

/// The screen of every sub-lobby, the VIP room included. Its view is a `GenericSubLobbyView`.
class GenericSubLobby : public LobbyScreen {
public:
    using LobbyScreen::LobbyScreen;

    void LoadContent() override;
    void ScreenRevealed() override;
    void Draw() override;
    void HandleBackButton() override;
};

} // namespace whitelabel
