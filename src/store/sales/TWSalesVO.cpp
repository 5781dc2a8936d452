#include "store/sales/TWSalesVO.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

EngineDictionary* TWSalesVO::GetPackData(int) {
    NOT_BUILT_YET("TWSalesVO::GetPackData");
    return nullptr;
}

std::string TWSalesVO::GetResourcePathForFileGroup(const std::string&) const {
    NOT_BUILT_YET("TWSalesVO::GetResourcePathForFileGroup");
    return {};
}

} // namespace tarnwick
