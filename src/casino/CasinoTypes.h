#pragma once

#include "engine/base/EngineObject.h"
#include "services/analytics/AnalyticsTypes.h"

#include <cstdint>

namespace tarnwick {

enum class SlotButtonType { Spin = 0, AutoSpin = 2, MaxBet = 6 };

/// The casino reads a finished round from the player record, so callers pass null for this.
class TWCasinoResult;

/// What one round staked and won.
class TWCasinoMetaGameResult : public EngineObject {
public:
    explicit TWCasinoMetaGameResult(std::int64_t winAmount = 0, std::int64_t betAmount = 0)
        : winAmount(winAmount), betAmount(betAmount) {}

    std::int64_t winAmount;
    std::int64_t betAmount;
};

} // namespace tarnwick
