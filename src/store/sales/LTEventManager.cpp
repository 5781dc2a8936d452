#include "store/sales/LTEventManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

LTEventManager* LTEventManager::GetInstance() {
    static auto* const instance = new LTEventManager;
    return instance;
}

void LTEventManager::InitManager(LTEventFactoryAbstract* /*factory*/) { NOT_BUILT_YET("LTEventManager::InitManager"); }

void LTEventManager::PurgeManager() { NOT_BUILT_YET("LTEventManager::PurgeManager"); }

} // namespace tarnwick
