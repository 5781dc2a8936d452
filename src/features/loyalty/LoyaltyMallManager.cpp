#include "features/loyalty/LoyaltyMallManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

LoyaltyMallManager* LoyaltyMallManager::GetInstance() {
    static auto* instance = new LoyaltyMallManager;
    return instance;
}

void LoyaltyMallManager::PostMessageToTWMachines(const std::string&, EngineDictionary*, const std::string&,
                                                 const std::string&) {
    NOT_BUILT_YET("LoyaltyMallManager::PostMessageToTWMachines");
}

void LoyaltyMallManager::PostVolumeUpdateToTWMachines(bool, bool, const std::string&) {
    NOT_BUILT_YET("LoyaltyMallManager::PostVolumeUpdateToTWMachines");
}

void LoyaltyMallManager::ShowGame(bool) { NOT_BUILT_YET("LoyaltyMallManager::ShowGame"); }

void LoyaltyMallManager::HideGame(bool) { NOT_BUILT_YET("LoyaltyMallManager::HideGame"); }

} // namespace tarnwick
