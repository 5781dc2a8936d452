#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// What bets are worth from one level on: a row of the sheet "LevelBetBucketData".
class BetBucketVO : public TWReadOnlyVO {
public:
    // NOLINTNEXTLINE(bugprone-reserved-identifier)
    enum _BetStatus : int { kNoBet = 0, kSmallBet = 1, kMaxBet = 2 };

    _BetStatus StatusOf(std::int64_t bet) const {
        if (bet <= 0) return kNoBet;
        return maxBet > 0 && bet >= maxBet ? kMaxBet : kSmallBet;
    }

    std::int64_t level = 0;
    std::int64_t maxBet = 0;
    int xpPercent = 100;
    /// Of the last bet that earned XP; not a column.
    _BetStatus betStatus = kNoBet;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("level", level);
        fields.Bind("maxBet", maxBet);
        fields.Bind("xpPercent", xpPercent);
    }
};

} // namespace tarnwick
