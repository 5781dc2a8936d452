#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

/// Invites the player to the lounge's score-box game.
class ScoreBoxRedirectionPopup : public SCCPopupScreen {
public:
    void LoadContent() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override { return CreatePlainEntry(entry); }

private:
    void CloseButtonPressed();
    void LetsGoButtonPressed();
};

} // namespace sunnyCove
