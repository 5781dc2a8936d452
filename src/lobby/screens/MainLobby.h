#pragma once

#include "lobby/screens/LobbyScreen.h"

namespace whitelabel {

/// The screen "main_lobby". Its view is a `MainLobbyView`. Its buttons, and the HUD's, stay disabled until the
/// session's first reveal has ended.
class MainLobby : public LobbyScreen {
public:
    using LobbyScreen::LobbyScreen;

    void LoadContent() override;
    void ScreenRevealed() override;
    void Update(std::int64_t milliseconds) override;
    /// Asks whether to quit, and saves in case the answer is yes.
    void HandleBackButton() override;
    void OnControllerAdded() override;
    void OnControllerRemoved() override;

    void MainLobbyRevealAnimationComplete();
};

} // namespace whitelabel
