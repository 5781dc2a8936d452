#include "games/loaders/MachineEventDelegate.h"

#include "casino/TWCasinoManager.h"
#include "games/web/SpinGameBaseScreen.h"
#include "lobby/catalogue/TWMachineManager.h"

namespace whitelabel {

MachineEventDelegate::MachineEventDelegate() = default;

MachineEventDelegate::~MachineEventDelegate() = default;

void MachineEventDelegate::SetMachineScreen(const Ref<dorodavir::SpinGameBaseScreen>& screen) {
    machineScreen = screen;
}

void MachineEventDelegate::LaunchMachineScreen() {
    dorodavir::SpinGameBaseScreen* screen = getMachineScreen();
    if (!screen) return;
    tarnwick::TWMachineManager::GetInstance()->LaunchMachine(screen);
    screen->DisplayWebView();
}

bool MachineEventDelegate::CanUnloadMachineScreen() const {
    const dorodavir::SpinGameBaseScreen* screen = getMachineScreen();
    // A screen that the screen manager has unloaded, on its way out another way, is not unloaded again.
    return screen && !screen->exitRequested && !screen->contentUnloaded &&
           !tarnwick::TWCasinoManager::GetInstance()->getIsWebGameUnloaded();
}

void MachineEventDelegate::UnloadMachineScreenNow() {
    dorodavir::SpinGameBaseScreen* screen = machineScreen;
    // The exit request is the mark that keeps a second unload from repeating this.
    screen->exitRequested = true;
    screen->UnloadContent();
    screen->contentUnloaded = true;
    screen->ExitScreen();
}

} // namespace whitelabel
