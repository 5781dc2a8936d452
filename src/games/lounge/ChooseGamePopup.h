#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace tarnwick {
class TWPopupScreen;
}

namespace goldparlor {

/// Lets the player choose how to play a lounge machine; the machine's kind comes from its id.
class ChooseGamePopup {
public:
    /// Whether the machine is unlocked chooses which of the lock pictures stay hidden.
    static Ref<tarnwick::TWPopupScreen> Create(const std::string& machineId, const std::string& fontConfigFile,
                                               bool machineUnlocked);
};

} // namespace goldparlor
