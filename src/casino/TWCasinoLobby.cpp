/*
 * Puts the casino HUD over a lobby screen. Updates, drawing and touches run the screen first and
 * then go to the HUD through the manager, which ignores them while no HUD is installed.
 */
#include "casino/TWCasinoLobby.h"

#include "casino/TWCasinoManager.h"

namespace tarnwick {

void TWCasinoLobby::Update(std::int64_t milliseconds) {
    TWInteractiveScreen::Update(milliseconds);
    TWCasinoManager::GetInstance()->UpdateHUD(milliseconds);
}

void TWCasinoLobby::Draw() {
    TWInteractiveScreen::Draw();
    DrawLobbyLayer();
    // Drawn last, because anything drawn after it would cover the HUD.
    TWCasinoManager::GetInstance()->DrawHUD();
}

bool TWCasinoLobby::HandleTouchAtX(int x, int y) {
    // Only the screen's answer is returned, so a touch that the HUD alone used can still be
    // reported as not taken.
    const bool taken = TWInteractiveScreen::HandleTouchAtX(x, y);
    TWCasinoManager::GetInstance()->HandleHUDTouchStart(x, y);
    return taken;
}

bool TWCasinoLobby::HandleTouchMoveAtX(int x, int y) {
    const bool taken = TWInteractiveScreen::HandleTouchMoveAtX(x, y);
    TWCasinoManager::GetInstance()->HandleHUDTouchMove(x, y);
    return taken;
}

bool TWCasinoLobby::HandleTouchEndAtX(int x, int y) {
    const bool taken = TWInteractiveScreen::HandleTouchEndAtX(x, y);
    TWCasinoManager::GetInstance()->HandleHUDTouchEnd(x, y);
    return taken;
}

} // namespace tarnwick
