#include "features/bonuses/TWRewardingSystem.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void TWRewardingSystem::Initialize() { NOT_BUILT_YET("TWRewardingSystem::Initialize"); }

void TWRewardingSystem::UpdateReward(EngineDictionary*, Callback, Callback, bool) {
    NOT_BUILT_YET("TWRewardingSystem::UpdateReward");
}

bool TWRewardingSystem::TriggerRewardFor(const std::string& /*placement*/) {
    NOT_BUILT_YET("TWRewardingSystem::TriggerRewardFor");
    return false;
}

} // namespace tarnwick
