#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

/// Says that newer game data is ready. Every way out of it reloads the game.
class ForceReloadPopup : public SCCPopupScreen {
public:
    /// An empty message stands for the standard one.
    explicit ForceReloadPopup(const std::string& message);

    void LoadContent() override;
    void HandleBackButton() override { CloseButtonPressed(); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override { return CreatePlainEntry(entry); }

private:
    void CloseButtonPressed();

    std::string message;
};

} // namespace sunnyCove
