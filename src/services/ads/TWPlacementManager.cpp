#include "services/ads/TWPlacementManager.h"

#include "foundation/NotBuiltYet.h"

namespace velisto {

TWPlacementManager* TWPlacementManager::GetInstance() {
    static auto* const instance = new TWPlacementManager;
    return instance;
}

void TWPlacementManager::UpdateTriggerCountLocally(const std::string&) {
    NOT_BUILT_YET("TWPlacementManager::UpdateTriggerCountLocally");
}

} // namespace velisto
