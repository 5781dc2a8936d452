#include "features/social/FbConnectPopup.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace sunnyCove {

Ref<tarnwick::TWPopupScreen> FbConnectPopup::Create() {
    NOT_BUILT_YET("FbConnectPopup::Create");
    return nullptr;
}

} // namespace sunnyCove
