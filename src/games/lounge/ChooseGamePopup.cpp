#include "games/lounge/ChooseGamePopup.h"

#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"

namespace goldparlor {

Ref<tarnwick::TWPopupScreen> ChooseGamePopup::Create(const std::string&, const std::string&, bool) {
    NOT_BUILT_YET("ChooseGamePopup::Create");
    return nullptr;
}

} // namespace goldparlor
