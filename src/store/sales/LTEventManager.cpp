#include "store/sales/LTEventManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void LTEventManager::PurgeManager() { NOT_BUILT_YET("LTEventManager::PurgeManager"); }

} // namespace tarnwick
