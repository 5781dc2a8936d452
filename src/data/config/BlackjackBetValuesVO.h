#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace blackjack {

/// One rung of a table game's bet sheet, offered from the level in `levels`.
class BlackjackBetValuesVO : public tarnwick::TWReadOnlyVO {
public:
    int id = 0;
    std::int64_t betValues = 0;
    int levels = 0;
    std::int64_t chipValue = 0;
    std::int64_t chips = 0;
    float defaultBetPercentage = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("betValues", betValues);
        fields.Bind("levels", levels);
        fields.Bind("chipValue", chipValue);
        fields.Bind("chips", chips);
        fields.Bind("defaultBetPercentage", defaultBetPercentage);
    }
};

} // namespace blackjack
