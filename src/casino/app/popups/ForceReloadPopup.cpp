/*
 * Shows the reload message and sends the close button, the OK button and the back button down one
 * path, which leaves the popup, lowers the force-reload flag and then starts the reload.
 */
#include "casino/app/popups/ForceReloadPopup.h"

#include "casino/WLUtility.h"
#include "core/TWGame.h"

namespace sunnyCove {

ForceReloadPopup::ForceReloadPopup(const std::string& message)
    : message(message.empty() ? "There's an Update Available. Please Reload the game." : message) {}

void ForceReloadPopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout("ForceReloadPopup", 1);
    WriteLabel("DisplayText", message, kTitleFont, 0.4f);
    BindSmallButton("CloseBtnSmallBg", {this, &ForceReloadPopup::CloseButtonPressed});
    BindButton("Ok", {this, &ForceReloadPopup::CloseButtonPressed});
}

void ForceReloadPopup::CloseButtonPressed() {
    // A second press while the screen is leaving must not start another reload.
    if (exitRequested) return;
    ExitScreen();
    whitelabel::WLUtility::GetInstance()->setForceReloadFlag(false);
    tarnwick::TWGame::GetInstance()->InitiateReLoading();
}

} // namespace sunnyCove
