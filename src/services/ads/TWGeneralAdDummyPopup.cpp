#include "services/ads/TWGeneralAdDummyPopup.h"

#include "casino/TWCasinoManager.h"
#include "games/web/SpinGameManager.h"
#include "ui/widgets/ScreenArea.h"

namespace velisto {

void TWGeneralAdDummyPopup::LoadContent() {
    tarnwick::TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    TWPopupScreen::LoadContent();
    dorodavir::SpinGameManager::HideGame(false);
}

void TWGeneralAdDummyPopup::UnloadContent() {
    TWPopupScreen::UnloadContent();
    tarnwick::TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
    // Of the two hides, this show is the last: it brings the machine's HUD back with the page, or nothing would.
    dorodavir::SpinGameManager::ShowGame(true);
}

void TWGeneralAdDummyPopup::Draw() {
    TWPopupScreen::Draw();
    Darken(DesignArea(), 0.15f);
}

} // namespace velisto
