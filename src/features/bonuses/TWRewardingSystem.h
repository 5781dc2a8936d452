#pragma once

#include "engine/base/Callback.h"

class EngineDictionary;

namespace tarnwick {

/// The rewards that the server holds for the player, by placement. The game singleton owns it.
class TWRewardingSystem : public EngineObject {
public:
    void Initialize();
    /// Claims a reward; success carries the reply's "rewardData". The claim's texts are already escaped.
    void UpdateReward(EngineDictionary* claim, Callback onSuccess, Callback onFailure, bool directLoad);
};

} // namespace tarnwick
