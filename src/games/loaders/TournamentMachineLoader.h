#pragma once

#include "games/loaders/SlotMachineLoader.h"

namespace whitelabel {

/// The slot loader of a machine while a tournament runs on it: its own page base, the tournament page's events, and
/// the tournament's machine flags cleared at unload.
class TournamentMachineLoader : public SlotMachineLoader {
public:
    void HandleMachineEvent(EngineDictionary* event) override;
    std::string GetBaseUrl(EngineDictionary* initConfig) override;
    void OnUnloadMachine() override;

private:
    void TournamentEvent(EngineDictionary* event);
    void PlayerAction(EngineDictionary* event);
};

} // namespace whitelabel
