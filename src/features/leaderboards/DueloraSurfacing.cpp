#include "features/leaderboards/DueloraSurfacing.h"

#include "display/screens/VLSGameScreen.h"
#include "foundation/NotBuiltYet.h"

namespace tarnwick {

Ref<velisto::VLSGameScreen> DueloraSurfacing::Create() {
    NOT_BUILT_YET("DueloraSurfacing::Create");
    return nullptr;
}

} // namespace tarnwick
