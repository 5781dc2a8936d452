#include "services/ads/TWPlatformEventManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

TWPlatformEventManager* TWPlatformEventManager::GetInstance() {
    static auto* const instance = new TWPlatformEventManager;
    return instance;
}

bool TWPlatformEventManager::TriggerEvent(const std::string&, const std::string&, bool, bool, bool) {
    NOT_BUILT_YET("TWPlatformEventManager::TriggerEvent");
    return false;
}

} // namespace tarnwick
