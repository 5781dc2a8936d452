/*
 * Puts screens and popups up for the game singleton, and passes their events on to the side menu,
 * the delegate and the casino manager. The delegate makes a screen or popup from its name, and a
 * null answer ends the request before anything is shown. The result then goes on through the
 * loading screen, by a notification or, for a popup, straight to its manager. The frame update
 * drives the network poll, the delegate and, at intervals, the popup manager's idle check.
 */
#include "casino/TWCasinoManager.h"
#include "core/TWGameEvents.h"
#include "core/TWGameState.h"
#include "core/TWNetworkManager.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Log.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/device/PlatformSoundManager.h"
#include "ui/popups/TWPopupScreen.h"

#include <utility>

namespace tarnwick {

using namespace velisto;

namespace {

constexpr int kFramesBetweenIdlePolls = 300;

} // namespace

bool TWGame::LoadScreen(const std::string& requested, bool fade) {
    // The way back asks for the delegate's previous screen by reference, and making the screen changes it.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy outlives that change.
    const std::string name = requested;
    const Ref<VLSGameScreen> screen = state->delegate->CreateScreenObject(name);
    if (!screen) return false;

    // The fields change only once the new screen exists, so a name that yields none returns false
    // with the current screen and machine still recorded here.
    currentMachineType = TWMachineCategory::None;
    currentMachineSubType.clear();
    currentScreen = name;
    TWMachineManager::GetInstance()->setCurrentMachineVO(nullptr);
    fade ? VLSLoadingScreen::GetInstance()->LoadScreen(screen) : PostReplacing(TWGameState::kAddScreen, screen);
    return true;
}

void TWGame::AddScreen(VLSGameScreen* screen) {
    // Clearing comes first, or the new screen would go out with the old ones.
    VLSScreenManager::GetInstance()->RemoveAllScreens(true);
    VLSScreenManager::GetInstance()->AddScreen(screen);
}

void TWGame::LoadPopup(const std::string& name, bool overlay, bool viaNotification, EngineDictionary* params) {
    LoadPopup(state->delegate->CreatePopupObject(name, params), overlay, viaNotification);
}

void TWGame::LoadPopup(TWPopupScreen* popup, bool overlay, bool viaNotification) {
    if (!popup) return;
    if (!viaNotification) return TWPopupManager::GetInstance()->AddPopup(popup, overlay);
    // The notification carries the popup alone, so the overlay choice travels inside it and
    // `AddPopup` reads it back.
    popup->setOverlayPopUp(overlay);
    Post(TWGameState::kAddPopup, popup);
}

void TWGame::AddPopup(TWPopupScreen* popup) {
    TWPopupManager::GetInstance()->AddPopup(popup, popup->getOverlayPopUp());
}

void TWGame::CloseDummyPopup() {
    // The local reference keeps the popup alive while it closes, after the state has given it up.
    const Ref<TWPopupScreen> placeholder = std::move(state->placeholderPopup);
    if (!placeholder) return;
    placeholder->ClosePopUp();
    EngineAudio::Shared().StopAllEffects();
    engine::Log("[TWGame] Removed dummy popup");
}

// The delegate gets a copy of the name, as it may open another screen.
void TWGame::ScreenRevealing() { state->delegate->RevealingScreen(std::string(currentScreen)); }

void TWGame::ScreenRevealed() {
    // The menu hears first, as the delegate may open another screen during its call.
    state->sideMenu->ScreenRevealed();
    state->delegate->RevealedScreen(std::string(currentScreen));
}

void TWGame::ScreenRemoved() { state->sideMenu->ScreenRemoved(); }

void TWGame::HUDButtonsDisabled() { state->sideMenu->DisableButtonsInSideMenu(); }

void TWGame::HUDButtonsEnabled() { state->sideMenu->EnableButtonsInSideMenu(); }

void TWGame::NotifyTWPopupOpened() { state->sideMenu->TWPopupOpened(); }

void TWGame::NotifyTWPopupClosed() {
    state->sideMenu->TWPopupClosed();
    TWCasinoManager::GetInstance()->TWPopupClosed();
    // The player's reload of a stalled loading: its steps go again at once, rather than at the next idle poll.
    if (std::exchange(state->connectionLostPopup, nullptr)) ReTriggerFailedServices();
}

void TWGame::OnUpdate() {
    TWNetworkManager::UpdateNetworkStatus();
    state->delegate->HandleGameLayerOnUpdate();
    // The count is compared before it is lowered: from its initial 0 the first call polls and sets
    // 300, the next 300 calls find 300 down to 1, and the one after finds 0 and polls again.
    if (state->framesUntilIdlePoll-- == 0) {
        state->framesUntilIdlePoll = kFramesBetweenIdlePolls;
        // Made once: the lobby's frames should allocate nothing.
        static const std::string noMorePopups = TWGameEvents::NoMorePopups;
        if (TWPopupManager::GetInstance()->PollIdleStatus()) HandleEvent(noMorePopups);
    }
    if (state->lobbySounds) state->lobbySounds->Update();
}

} // namespace tarnwick
