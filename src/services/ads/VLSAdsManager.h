#pragma once

namespace tarnwick {

/// The rewarded-video ads.
class VLSAdsManager {
public:
    static bool IsRewardedVideoAdsReadyToPlay();
};

} // namespace tarnwick
