#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace sunnyCove {

/// A row of the sheet "levels": the XP at which a level begins.
class LevelVO : public tarnwick::TWReadOnlyVO {
public:
    int level = 0;
    std::int64_t xp = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("level", level);
        fields.Bind("xp", xp);
    }
};

} // namespace sunnyCove
