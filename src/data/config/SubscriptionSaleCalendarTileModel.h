#pragma once

#include "data/config/TWBasicVO.h"
#include "ui/widgets/TWWidgetModel.h"

#include <cstdint>

namespace tarnwick {

/// One day of the subscription calendar as the player service sends it, which is also the model of the day's tile.
class SubscriptionSaleCalendarTileModel : public velisto::TWWidgetModel, public TWBasicVO {
public:
    /// From 1.
    int day = 0;
    std::string date;
    std::string userId;
    /// The coins of the day.
    std::int64_t amount = 0;
    bool collected = false;

    /// The amount shortened without decimals or rounding: "999", "1K" for 1,999, "999K", "1M", "2B".
    static std::string GetFormattedReward(std::int64_t amount);

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("day", day);
        fields.Bind("date", date);
        fields.Bind("userId", userId);
        fields.Bind("amount", amount);
        fields.Bind("collected", collected);
    }
};

} // namespace tarnwick
