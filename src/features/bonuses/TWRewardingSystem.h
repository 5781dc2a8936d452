#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// The rewards that the server holds for the player, by placement. The game singleton owns it.
class TWRewardingSystem : public EngineObject {
public:
    void Initialize();
};

} // namespace tarnwick
