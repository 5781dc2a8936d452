#include "store/screens/CoinsViewPopup.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> CoinsViewPopup::Create(tarnwick::TWSalesVO* /*sale*/, bool /*isPopup*/) {
    NOT_BUILT_YET("CoinsViewPopup::Create");
    return nullptr;
}

} // namespace sunnyCove
