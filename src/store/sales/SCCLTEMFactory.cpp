#include "store/sales/SCCLTEMFactory.h"

#include "foundation/NotBuiltYet.h"
#include "store/sales/LTEMEventVO.h"

namespace sunnyCove {

Ref<tarnwick::LTEMEventVO> SCCLTEMFactory::AllocateLTEMVO(const std::string& /*type*/) {
    NOT_BUILT_YET("SCCLTEMFactory::AllocateLTEMVO");
    return {};
}

} // namespace sunnyCove
