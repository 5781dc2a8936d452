/*
 * Carries the opening and closing steps that the category loaders share. An opening completes the
 * machine's record, makes the screen from it and shows it, or leaves the showing to the caller. A
 * closing passes one guard, which reads the flags that an earlier closing has set on the screen,
 * so the page is taken down once. The reference held here keeps the screen alive after it has left
 * the stack, so those flags stay readable.
 */
#include "games/loaders/MachineEventDelegate.h"

#include "casino/TWCasinoManager.h"
#include "display/screens/VLSScreenManager.h"
#include "games/loaders/LoaderSteps.h"
#include "games/web/SpinGameBaseScreen.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"

#include <algorithm>

namespace whitelabel {

MachineEventDelegate::MachineEventDelegate() = default;

MachineEventDelegate::~MachineEventDelegate() = default;

void MachineEventDelegate::SetMachineScreen(const Ref<dorodavir::SpinGameBaseScreen>& screen) {
    machineScreen = screen;
}

std::string MachineEventDelegate::OpenLiveMachine(const tarnwick::TWMachineVO& machine,
                                                  dorodavir::SGMachineParams& record, const std::string& screenName,
                                                  dorodavir::GameType type, int hudHeight, const std::string& source,
                                                  bool deferShow) {
    ApplyPortrait(record.isPortrait);
    FillCasinoFlags(record, machine.useWideScreenLayout);
    TrackGameEnter(machine.identifier, source);
    SetMachineScreen(MakeRef<dorodavir::SpinGameBaseScreen>(screenName, dorodavir::SpinEnvironment::Live, record, type,
                                                            hudHeight, kLoadingLogo));
    // When deferred, the screen already exists but stays unlaunched until `ShowWebView`, the
    // category's own step, is called.
    if (!deferShow) ShowWebView();
    return machine.identifier;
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

void MachineEventDelegate::UnloadScreenNotShown() {
    const velisto::VLSGameScreen* screen = machineScreen.Get();
    const auto& stack = velisto::VLSScreenManager::GetInstance()->GetScreens();
    // Compared by pointer. Without a screen `screen` is null, and the guard in
    // `UnloadMachineScreen` then turns the call away.
    const bool shown = std::ranges::any_of(stack, [screen](const auto& held) { return held.Get() == screen; });
    if (!shown) UnloadMachineScreen();
}

void MachineEventDelegate::UnloadMachineScreenNow() {
    // Used without a null check: the one caller, `UnloadMachineScreen`, has already passed
    // `CanUnloadMachineScreen`.
    dorodavir::SpinGameBaseScreen* screen = machineScreen;
    // The exit request is the mark that keeps a second unload from repeating this.
    screen->exitRequested = true;
    screen->UnloadContent();
    screen->contentUnloaded = true;
    screen->ExitScreen();
}

} // namespace whitelabel
