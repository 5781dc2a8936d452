#pragma once

#include "games/loaders/MachineEventDelegate.h"

namespace whitelabel {

/// Opens keno: the in-house page with the player's bets, or an outside provider's game from its configured address.
class KenoMachineLoader : public MachineEventDelegate {
public:
    void HandleMachineEvent(EngineDictionary* event) override;
    std::string LoadMachine(const std::string& machineId, bool deferShow, bool portraitRequested,
                            const std::string& source) override;
    void ShowWebView() override;
    void UnloadMachine() override;
};

} // namespace whitelabel
