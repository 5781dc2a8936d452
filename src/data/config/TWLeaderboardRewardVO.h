#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// A row of a leaderboard's prize table ("weeklyLeaderboardRewards"): the coins of each level bucket, for every
/// position up to `id`.
class TWLeaderboardRewardVO : public TWReadOnlyVO {
public:
    int id = 0;
    std::int64_t levelBucket1 = 0;
    std::int64_t levelBucket2 = 0;
    std::int64_t levelBucket3 = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("levelBucket1", levelBucket1);
        fields.Bind("levelBucket2", levelBucket2);
        fields.Bind("levelBucket3", levelBucket3);
    }
};

} // namespace tarnwick
