#include "store/sales/LTEventManager.h"

#include "foundation/NotBuiltYet.h"
#include "store/sales/LTEMEventVO.h"

namespace tarnwick {

void LTEventManager::PurgeManager() { NOT_BUILT_YET("LTEventManager::PurgeManager"); }

std::vector<Ref<LTEMEventVO>> LTEventManager::GetActiveEvents() {
    NOT_BUILT_YET("LTEventManager::GetActiveEvents");
    return {};
}

} // namespace tarnwick
