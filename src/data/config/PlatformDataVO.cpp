/*
 * Answers the out-of-coins question from the oocReload array, indexed by package type.
 */
#include "data/config/PlatformDataVO.h"

#include "foundation/TreeReaders.h"

namespace tarnwick {

bool PlatformDataVO::ReloadsWhenOutOfCoins(int packageType) const {
    const EngineObject* entry = tree::At(oocReload, packageType);
    // Only an entry that reads as 0 turns reloading off; a missing entry means yes.
    return !entry || tree::Int(entry) != 0;
}

} // namespace tarnwick
