#include "games/loaders/MachineEventDelegate.h"

#include "casino/TWCasinoManager.h"
#include "games/web/SpinGameBaseScreen.h"
#include "lobby/catalogue/TWMachineManager.h"

namespace whitelabel {

MachineEventDelegate::MachineEventDelegate() = default;

MachineEventDelegate::~MachineEventDelegate() = default;

dorodavir::SpinGameBaseScreen* MachineEventDelegate::getMachineScreen() const { return machineScreen.Get(); }

void MachineEventDelegate::SetMachineScreen(const Ref<dorodavir::SpinGameBaseScreen>& screen) {
    unlaunchedScreen = screen;
    machineScreen = screen.Get();
}

void MachineEventDelegate::LaunchMachineScreen() {
    dorodavir::SpinGameBaseScreen* screen = getMachineScreen();
    if (!screen) return;
    const Ref<dorodavir::SpinGameBaseScreen> keep = screen;
    tarnwick::TWMachineManager::GetInstance()->LaunchMachine(screen);
    unlaunchedScreen = nullptr;
    screen->DisplayWebView();
}

bool MachineEventDelegate::CanUnloadMachineScreen() const {
    const dorodavir::SpinGameBaseScreen* screen = getMachineScreen();
    return screen && !screen->exitRequested && !tarnwick::TWCasinoManager::GetInstance()->getIsWebGameUnloaded();
}

void MachineEventDelegate::UnloadMachineScreenNow() {
    const Ref<dorodavir::SpinGameBaseScreen> screen = getMachineScreen();
    // The exit request is the mark that keeps a second unload from repeating this.
    screen->exitRequested = true;
    screen->UnloadContent();
    screen->contentUnloaded = true;
    screen->ExitScreen();
}

} // namespace whitelabel
