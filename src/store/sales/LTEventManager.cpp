#include "store/sales/LTEventManager.h"

#include "foundation/NotBuiltYet.h"
#include "store/sales/LTEMEventVO.h"

namespace tarnwick {

LTEventManager* LTEventManager::GetInstance() {
    static auto* const instance = new LTEventManager;
    return instance;
}

void LTEventManager::InitManager(LTEventFactoryAbstract* /*factory*/) { NOT_BUILT_YET("LTEventManager::InitManager"); }

void LTEventManager::PurgeManager() { NOT_BUILT_YET("LTEventManager::PurgeManager"); }

std::vector<Ref<LTEMEventVO>> LTEventManager::GetActiveEvents() {
    NOT_BUILT_YET("LTEventManager::GetActiveEvents");
    return {};
}

} // namespace tarnwick
