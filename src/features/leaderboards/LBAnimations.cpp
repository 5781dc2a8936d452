#include "features/leaderboards/LBAnimations.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

LBAnimations* LBAnimations::GetInstance() {
    static auto* const instance = new LBAnimations;
    return instance;
}

Ref<TWPopupScreen> LBAnimations::PlayAnimation(LBAnimationType) {
    NOT_BUILT_YET("LBAnimations::PlayAnimation");
    return nullptr;
}

} // namespace tarnwick
