#include "lobby/catalogue/TWDummyScreen.h"

#include "casino/CasinoAccess.h"
#include "display/DeviceAccess.h"
#include "display/EngineUtils.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/loaders/MachineLoader.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeWebViewScreen.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/widgets/ScreenArea.h"

namespace tarnwick {
namespace {

constexpr const char* kRotationCompleted = "kDeviceRotationCompleted";
constexpr int kFrames = 22;
constexpr int kFramesWithRotation = 80;
/// Added to either count: the loader is called this many frames before the end, less 10.
constexpr int kFramesAfterSetUp = 30;
constexpr int kLoadAtFramesLeft = 20;

using velisto::Device;

/// Whether the player is in a lobby, rather than in a machine, on the lounge's page or on the trivia game's.
// The trivia game's page sets no active machine, yet it is a running game page: taken for a lobby, it stayed open
// under the next machine's loading, and its unloading, once that machine's screen replaced it, took the one web view
// away from the new machine with the machine's HUD and buttons, leaving a black machine that no key could leave. It is
// unloaded first, as a running machine is.
bool ComesFromLobby() {
    const TWGameDelegate& game = whitelabel::GameDelegate();
    const goldparlor::LoungeWebViewScreen* lounge = goldparlor::GoldParlorManager::sharedManager()->GetJackPotWebView();
    const bool loungePageLoaded = game.getIsGoldParlorActive() && lounge && !lounge->getIsWebviewUnloaded();
    return !game.getActiveMachine() && !loungePageLoaded &&
           !whitelabel::MachineLoader::getInstance()->HasGamePageOpen();
}

} // namespace

TWDummyScreen::TWDummyScreen(Callback onFinished, TWMachineCategory category, std::string machineId, bool showOpenPopup,
                             bool inPortrait, std::string source)
    : callback(std::move(onFinished)), category(category), machineId(std::move(machineId)),
      showOpenPopup(showOpenPopup), inPortrait(inPortrait), source(std::move(source)), framesLeft(kFrames) {
    velisto::Observe(kRotationCompleted, this, &TWDummyScreen::RotationCompleted);
    const TWMachineVO* machine = TWMachineManager::GetInstance()->GetMachineData(this->machineId, category);
    if (ComesFromLobby()) {
        if (machine && machine->isPortraitGame) WaitForRotation(velisto::TWGenericUtils::RotateDeviceForPotraitGame);
    } else if (machine) {
        LeaveRunningMachine(*machine);
    }
    framesLeft += kFramesAfterSetUp;
}

void TWDummyScreen::WaitForRotation(void (*rotate)()) {
    framesLeft = kFramesWithRotation;
    isRotationDone = false;
    rotate();
}

void TWDummyScreen::LeaveRunningMachine(const TWMachineVO& next) {
    TWGame::GetSideMenuManager()->HideSideMenu();
    dorodavir::SpinGameManager& web = *dorodavir::SpinGameManager::GetInstance();
    if (Device().getIsCurrentAutoRotateLayoutPortrait()) {
        const bool staysPortrait =
            (next.isPortraitGame || next.enableDualOrientation) &&
            !(TWGame::GetTournamentManager() && TWGame::GetTournamentManager()->getIsTournamentActiveForMachineName());
        if (staysPortrait) {
            web.DisableAutoRotateOnPortrait();
            Device().setGameInPortraitMode(next.isPortraitGame);
            Device().setAutoRotateMode(next.enableDualOrientation);
            web.DisableAutoRotateOnPortrait();
        } else {
            web.DisableAutoRotate();
            WaitForRotation(velisto::TWGenericUtils::ResetDeviceAfterPotraitGame);
            Device().setAutoRotateMode(false);
        }
    } else if (next.isPortraitGame) {
        web.DisableAutoRotate();
        Device().setAutoRotateMode(false);
        Device().setGameInPortraitMode(false);
        WaitForRotation(velisto::TWGenericUtils::RotateDeviceForPotraitGame);
    } else {
        web.DisableAutoRotate();
        Device().setAutoRotateMode(false);
        Device().setGameInPortraitMode(false);
    }
    whitelabel::MachineLoader& loader = *whitelabel::MachineLoader::getInstance();
    loader.setIsLoadingInsideMachine(true);
    loader.UnloadMachine();
    dorodavir::WebviewBaseScreen::SetGameLoaded(false);
}

void TWDummyScreen::Draw() {
    TWInteractiveScreen::Draw();
    velisto::Darken(velisto::WindowArea(), 1);
    CountFrame();
}

void TWDummyScreen::CountFrame() {
    if (!isWaiting || !isRotationDone) return;
    if (framesLeft < 1) {
        Finish();
        return;
    }
    if (--framesLeft == kLoadAtFramesLeft) {
        whitelabel::MachineLoader::getInstance()->LoadMachine(category, machineId, showOpenPopup, inPortrait, source);
    }
}

void TWDummyScreen::Finish() {
    isWaiting = false;
    callback();
}

void TWDummyScreen::UnloadContent() {
    if (isWaiting) Finish();
    TWInteractiveScreen::UnloadContent();
    velisto::StopObserving(kRotationCompleted, this);
}

} // namespace tarnwick
