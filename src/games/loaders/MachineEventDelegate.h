#pragma once

#include "engine/base/Ref.h"
#include "games/web/GamePackageType.h"

#include <string>

class EngineDictionary;

namespace dorodavir {
class SpinGameBaseScreen;
struct SGMachineParams;
} // namespace dorodavir

namespace tarnwick {
class TWMachineVO;
}

namespace whitelabel {

/// The loader of one machine category: it opens the machine's web game, handles the events of its page that are the
/// category's own, and closes it again. The machine loader keeps at most one.
class MachineEventDelegate {
public:
    MachineEventDelegate();
    MachineEventDelegate(const MachineEventDelegate&) = delete;
    MachineEventDelegate& operator=(const MachineEventDelegate&) = delete;
    virtual ~MachineEventDelegate();

    /// One page message, after the handling that every category shares.
    virtual void HandleMachineEvent(EngineDictionary* event) = 0;
    /// Makes the machine's screen; returns the name of the screen to make active.
    virtual std::string LoadMachine(const std::string& machineId, bool deferShow, bool portraitRequested,
                                    const std::string& source) = 0;
    virtual void ShowWebView() = 0;
    virtual void UnloadMachine() {}
    virtual void ResetMachine() {}
    /// How the machine loader gives a loader up. A loader whose server calls are still under way may outlive it.
    virtual void Retire() { delete this; }

    /// Null before `LoadMachine`.
    dorodavir::SpinGameBaseScreen* getMachineScreen() const { return machineScreen; }
    /// Unloads the screen, and with it the page, when it is not on the screen stack: a machine left while its page
    /// loaded, or while its screen was on the way up, has a page that no change of screens would take away.
    void UnloadScreenNotShown();
    /// Whether its screen still holds its page: made, and neither unloaded nor on its way out.
    bool HasScreenLoaded() const { return CanUnloadMachineScreen(); }

protected:
    /// The loader keeps its screen for as long as it lives, also once the screen manager has let it go.
    void SetMachineScreen(const Ref<dorodavir::SpinGameBaseScreen>& screen);
    /// Launches the screen and shows its page.
    void LaunchMachineScreen();
    /// The steps that end every live opening alike: the record takes its orientation and the casino's flags, the
    /// game-enter event goes out, the screen is made under `screenName` and shown unless `deferShow`. Returns the
    /// machine's id.
    std::string OpenLiveMachine(const tarnwick::TWMachineVO& machine, dorodavir::SGMachineParams& record,
                                const std::string& screenName, dorodavir::GameType type, int hudHeight,
                                const std::string& source, bool deferShow);
    /// Unloads and exits the screen, once, unless the web game has been unloaded already or the screen has left the
    /// screen manager. `beforeUnload` runs just before. Returns whether it did.
    template <class Step>
    bool UnloadMachineScreen(Step beforeUnload) {
        if (!CanUnloadMachineScreen()) return false;
        beforeUnload();
        UnloadMachineScreenNow();
        return true;
    }
    bool UnloadMachineScreen() {
        return UnloadMachineScreen([] {});
    }

private:
    bool CanUnloadMachineScreen() const;
    void UnloadMachineScreenNow();

    Ref<dorodavir::SpinGameBaseScreen> machineScreen;
};

} // namespace whitelabel
