#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>

class EngineDictionary;

namespace tarnwick {

/// Told when a watch-ad popup pays its reward: {"rewards": {"coin": 500, "Xp": 20}}, from the tapped point.
class TWRewardedAdResponseDelegate {
public:
    virtual ~TWRewardedAdResponseDelegate() = default;
    virtual void OnRewardedAdBonusCollect(EngineDictionary* rewards, EnginePoint point) = 0;
};

/// Shows the coins of a paid reward flying to the HUD and counts them as paid coins. The coins and XP themselves are
/// added by whoever grants the reward.
class RewardedVideoResponseDelegateHandler : public TWRewardedAdResponseDelegate {
public:
    void OnRewardedAdBonusCollect(EngineDictionary* rewards, EnginePoint point) override;
    /// Only "coin" changes anything; every name saves.
    void UpdateReward(std::int64_t amount, const std::string& name);
};

} // namespace tarnwick
