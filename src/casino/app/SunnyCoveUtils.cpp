#include "casino/app/SunnyCoveUtils.h"

#include "foundation/NotBuiltYet.h"

namespace sunnyCove {

SunnyCoveUtils* SunnyCoveUtils::GetInstance() {
    static auto* instance = new SunnyCoveUtils;
    return instance;
}

void SunnyCoveUtils::ActivateXpBlast(EngineDictionary*) { NOT_BUILT_YET("SunnyCoveUtils::ActivateXpBlast"); }

} // namespace sunnyCove
