#pragma once

#include "games/loaders/MachineEventDelegate.h"

namespace dorodavir {
struct SGMachineParams;
}

namespace tarnwick {
class TWMachineVO;
}

namespace whitelabel {

struct TableBets;

/// Opens the in-house roulette tables with their bets and chip tray, keeps the player's roulette statistics and
/// forwards the page's game actions. The scratchers loader opens its cards the same way.
class RouletteMachineLoader : public MachineEventDelegate {
public:
    void HandleMachineEvent(EngineDictionary* event) override;
    std::string LoadMachine(const std::string& machineId, bool deferShow, bool portraitRequested,
                            const std::string& source) override;
    void ShowWebView() override;
    void UnloadMachine() override;

protected:
    virtual int Category() const;
    /// Whether the side menu is built over the game.
    virtual bool SideMenuWanted() const;
    virtual std::string BuildUrl(const tarnwick::TWMachineVO& machine, const dorodavir::SGMachineParams& record,
                                 const TableBets& bets);
    /// Sends the page the in-house analytics session under `name`.
    void PostSessionId(const char* name);
};

} // namespace whitelabel
