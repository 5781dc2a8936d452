#include "services/ads/RewardedVideoResponseDelegateHandler.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void RewardedVideoResponseDelegateHandler::OnRewardedAdBonusCollect(EngineDictionary* /*reward*/,
                                                                    EnginePoint /*from*/) {
    NOT_BUILT_YET("RewardedVideoResponseDelegateHandler::OnRewardedAdBonusCollect");
}

} // namespace tarnwick
