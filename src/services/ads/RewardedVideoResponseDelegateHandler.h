#pragma once

#include "engine/base/Geometry.h"

class EngineDictionary;

namespace tarnwick {

/// Told when a rewarded video pays out.
class TWRewardedAdResponseDelegate {
public:
    virtual ~TWRewardedAdResponseDelegate() = default;
    virtual void OnRewardedAdBonusCollect(EngineDictionary* reward, EnginePoint from) = 0;
};

/// Books what a rewarded video pays.
class RewardedVideoResponseDelegateHandler : public TWRewardedAdResponseDelegate {
public:
    void OnRewardedAdBonusCollect(EngineDictionary* reward, EnginePoint from) override;
};

} // namespace tarnwick
