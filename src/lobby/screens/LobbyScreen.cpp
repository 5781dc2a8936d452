/*
 * Runs a lobby's single widget view beneath the casino HUD. The view waits in the screen until
 * `AddView` hands it to the draw and touch lists, and `UnloadContent` takes it out of both.
 * Updates and draws go to the screen first and then to the HUD, touches to the HUD first, and the
 * start of a touch settles whether the screen sees the rest of it.
 */
#include "lobby/screens/LobbyScreen.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoHUD.h"
#include "casino/TWCasinoManager.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/VLSUtils.h"
#include "lobby/hud/TWGenericHud.h"

namespace whitelabel {

void LobbyScreen::ShowLevelOnHud() {
    tarnwick::TWGenericHud* hud = GenericHud();
    if (!hud) return;
    const auto level = Casino().GetCurrentLevel();
    hud->UpdateHudLabel("Level", velisto::VLSUtils::FormatNumberWithComma(level));
    hud->SetMetreProgression("XPMeter", tarnwick::TWLevelManager::GetInstance()->GetLevelBarProgress());
}

// Base classes are built before members, so the model and the raw pointer are read while `view`
// still owns the widget.
LobbyScreen::LobbyScreen(velisto::Owned<velisto::TWWidgetView> view, std::string controllerName)
    : TWWidgetController(view ? view->GetModel() : nullptr, view.get(), std::move(controllerName)),
      waitingView(std::move(view)) {}

void LobbyScreen::AddView() {
    if (waitingView) AddToInteractiveList(addDisplayChild(std::move(waitingView)));
}

void LobbyScreen::UnloadContent() {
    // The view goes now rather than with the screen, so that what it undoes (the HUD, its controllers) is undone
    // before the next screen loads.
    if (velisto::TWWidgetView* view = GetView()) {
        view->SetController(nullptr);
        RemoveInteractiveList(view);
        removeAndDestroyDisplayChild(view);
    }
    TWInteractiveScreen::UnloadContent();
}

void LobbyScreen::Update(std::int64_t milliseconds) {
    TWInteractiveScreen::Update(milliseconds);
    Casino().UpdateHUD(milliseconds);
}

void LobbyScreen::Draw() {
    TWInteractiveScreen::Draw();
    Casino().DrawHUD();
}

bool LobbyScreen::HandleTouchAtX(int x, int y) {
    tarnwick::TWCasinoHUD* hud = Casino().getHUD();
    // Set afresh at each touch start. Later moves stay away from the screen even when the finger
    // has left the HUD.
    hudHasTouch = hud && hud->HandleTouchAtX(x, y);
    return hudHasTouch || TWInteractiveScreen::HandleTouchAtX(x, y);
}

bool LobbyScreen::HandleTouchMoveAtX(int x, int y) {
    Casino().HandleHUDTouchMove(x, y);
    return hudHasTouch || TWInteractiveScreen::HandleTouchMoveAtX(x, y);
}

bool LobbyScreen::HandleTouchEndAtX(int x, int y) {
    Casino().HandleHUDTouchEnd(x, y);
    const bool taken = hudHasTouch || TWInteractiveScreen::HandleTouchEndAtX(x, y);
    hudHasTouch = false;
    return taken;
}

} // namespace whitelabel
