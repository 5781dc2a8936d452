/*
 * Binds four columns of a configuration row to members of the same names, with a 64-bit value for
 * amounts beyond the range of a 32-bit integer.
 */
#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace whitelabel {

/// One bet step of video poker.
class BetStructureVO : public tarnwick::TWReadOnlyVO {
public:
    int id = 0;
    float upperBound = 0;
    int level = 0;
    std::int64_t value = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("upperBound", upperBound);
        fields.Bind("level", level);
        fields.Bind("value", value);
    }
};

} // namespace whitelabel
