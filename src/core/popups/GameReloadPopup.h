#pragma once

#include "ui/popups/TWPopupScreen.h"

namespace whitelabel {

class GameReloadDelegate : public virtual CallbackTarget {
public:
    virtual void GameReloaded() = 0;
};

/// Says that the services or the web game were lost. Its one button, like the back key, starts the recovery.
class GameReloadPopup : public tarnwick::TWPopupScreen {
public:
    /// The delegate may be null, and an empty message means the standard one.
    GameReloadPopup(GameReloadDelegate* delegate, std::string message, std::string font, bool reloadGames,
                    float textScale, bool refreshPlayer);

    void LoadContent() override;
    void UnloadContent() override;
    void HandleBackButton() override { CloseButtonPressed(); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void WriteMessage(velisto::TWBMFontLabel& label) const;
    void CloseButtonPressed();

    Weak<GameReloadDelegate> delegate;
    std::string message;
    std::string font;
    bool reloadGames;
    float textScale;
    bool refreshPlayer;
};

} // namespace whitelabel
