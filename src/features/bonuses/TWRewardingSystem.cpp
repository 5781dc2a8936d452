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

std::int64_t TWRewardingSystem::GetRewadsListingCount(const std::string& /*placement*/) const {
    NOT_BUILT_YET("TWRewardingSystem::GetRewadsListingCount");
    return 0;
}

TWRewardingConfigVO* TWRewardingSystem::GetTWRewardingConfigVO(const std::string& /*id*/) const {
    NOT_BUILT_YET("TWRewardingSystem::GetTWRewardingConfigVO");
    return nullptr;
}

} // namespace tarnwick
