#include "features/loyalty/GClubSupport.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> GClubSupport::Create(const std::string& /*supportKey*/) {
    NOT_BUILT_YET("GClubSupport::Create");
    return nullptr;
}

} // namespace sunnyCove
