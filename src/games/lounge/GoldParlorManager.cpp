#include "games/lounge/GoldParlorManager.h"

#include "foundation/NotBuiltYet.h"

namespace goldparlor {

GoldParlorManager* GoldParlorManager::sharedManager() {
    static auto* const instance = new GoldParlorManager;
    return instance;
}

void GoldParlorManager::PostVolumeUpdateToTWMachines(bool, bool, const std::string&) {
    NOT_BUILT_YET("GoldParlorManager::PostVolumeUpdateToTWMachines");
}

void GoldParlorManager::Reload(bool) { NOT_BUILT_YET("GoldParlorManager::Reload"); }

} // namespace goldparlor
