#pragma once

#include "engine/base/Callback.h"

#include <cstdint>
#include <string>

class EngineDictionary;

namespace tarnwick {

/// The message channel to the loyalty mall's page.
class LoyaltyMallManager : public EngineObject {
public:
    static LoyaltyMallManager* GetInstance();

    void PostMessageToTWMachines(const std::string& name, EngineDictionary* message, const std::string& userKey,
                                 const std::string& machineName);

    void PostVolumeUpdateToTWMachines(bool music, bool effects, const std::string& userKey);
    void ShowGame(bool withHud);
    void HideGame(bool withHud);
};

} // namespace tarnwick
