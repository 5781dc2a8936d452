#include "games/web/SpinGameManager.h"

#include "foundation/NotBuiltYet.h"

namespace dorodavir {

SpinGameManager* SpinGameManager::GetInstance() {
    static auto* instance = new SpinGameManager;
    return instance;
}

void SpinGameManager::DisableAutoRotate() { NOT_BUILT_YET("SpinGameManager::DisableAutoRotate"); }

} // namespace dorodavir
