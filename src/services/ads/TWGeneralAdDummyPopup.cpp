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
    dorodavir::SpinGameManager::ShowGame(false);
}

void TWGeneralAdDummyPopup::Draw() {
    TWPopupScreen::Draw();
    Darken(DesignArea(), 0.15f);
}

} // namespace velisto
