#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// One level of the sheet "LevelData"; its id is the level number.
class TWLevelVO : public TWReadOnlyVO {
public:
    /// Back to what the parameters say.
    void Reset() { SetVOVariables(); }

    std::int64_t id = 0;
    std::int64_t xp = 0;
    std::int64_t reward = 0;
    std::int64_t reward2 = 0;
    std::int64_t biHourlyBonus = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("xp", xp);
        fields.Bind("reward", reward);
        fields.Bind("reward2", reward2);
        fields.Bind("biHourlyBonus", biHourlyBonus);
    }
};

} // namespace tarnwick
