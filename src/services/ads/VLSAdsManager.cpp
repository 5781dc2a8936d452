#include "services/ads/VLSAdsManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

bool VLSAdsManager::IsRewardedVideoAdsReadyToPlay() {
    NOT_BUILT_YET("VLSAdsManager::IsRewardedVideoAdsReadyToPlay");
    return false;
}

} // namespace tarnwick
