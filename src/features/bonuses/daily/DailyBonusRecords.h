#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>
#include <string>

// The rows of the daily bonus's sheets.

namespace velisto {

/// The first row of "dailyBonusConfig".
class DailyBonusConfigVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "dailyBonusConfig";

    std::int64_t dailyBonusInterval = 0;
    /// Without the store's package prefix.
    std::string purchasePackID;
    std::string shareText;
    std::string shareImage;
    /// A player who spends nothing is offered an ad after so many days.
    int minDaysToAd = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("dailyBonusInterval", dailyBonusInterval);
        fields.Bind("purchasePackID", purchasePackID);
        fields.Bind("shareText", shareText);
        fields.Bind("shareImage", shareImage);
        fields.Bind("minDaysToAd", minDaysToAd);
    }
};

/// The first row of "FriendsRewardData".
class FriendRewardVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "FriendsRewardData";

    int friendsCap = 0;
    std::int64_t perFriendRwrd = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("friendsCap", friendsCap);
        fields.Bind("perFriendRwrd", perFriendRwrd);
    }
};

/// A row of "RetentionBonusData"; row n is day n + 1, whatever its "day" says.
class RetentionRewardVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "RetentionBonusData";

    int day = 0;
    std::int64_t coins = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("day", day);
        fields.Bind("coins", coins);
    }
};

} // namespace velisto

namespace tarnwick {

/// A row of "dailyBonusLevelMultiplier"; row n is level n + 1, whatever its "level" says.
class DailyBonusLevelMultiplierVO : public TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "dailyBonusLevelMultiplier";

    long level = 0;
    int multiplier = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("level", level);
        fields.Bind("multiplier", multiplier);
    }
};

} // namespace tarnwick
