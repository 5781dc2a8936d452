#include "features/bonuses/TWRewardingSystem.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void TWRewardingSystem::Initialize() { NOT_BUILT_YET("TWRewardingSystem::Initialize"); }

} // namespace tarnwick
