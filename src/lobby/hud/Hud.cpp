#include "lobby/hud/Hud.h"

#include "foundation/NotBuiltYet.h"

namespace sunnyCove {

Hud* Hud::GetInstance() {
    NOT_BUILT_YET("Hud::GetInstance");
    return nullptr;
}

} // namespace sunnyCove
