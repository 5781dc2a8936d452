#include "store/sales/TWSalesVO.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

EngineDictionary* TWSalesVO::GetPackData(int) {
    NOT_BUILT_YET("TWSalesVO::GetPackData");
    return nullptr;
}

} // namespace tarnwick
