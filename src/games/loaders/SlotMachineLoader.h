#pragma once

#include "games/loaders/MachineEventDelegate.h"

namespace dorodavir {
struct SGMachineParams;
}

namespace tarnwick {
class SlotMachineVO;
}

namespace whitelabel {

/// Opens slot machines: the in-house pages, whose address carries the player's bets and balance, and the games of
/// outside providers, whose address is a configured template.
class SlotMachineLoader : public MachineEventDelegate {
public:
    void HandleMachineEvent(EngineDictionary* event) override;
    std::string LoadMachine(const std::string& machineId, bool deferShow, bool portraitRequested,
                            const std::string& source) override;
    void ShowWebView() override;
    void UnloadMachine() override;
    /// The base of in-house pages of package type 6.
    virtual std::string GetBaseUrl(EngineDictionary* initConfig);
    virtual void OnUnloadMachine() {}

private:
    void BuildInHouseUrl(const tarnwick::SlotMachineVO& machine, dorodavir::SGMachineParams& record);
    void BuildProviderUrl(const tarnwick::SlotMachineVO& machine, dorodavir::SGMachineParams& record);
};

} // namespace whitelabel
