#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// When a tournament's start is announced, a row of the sheet "intervals".
class IntervalsVO : public TWReadOnlyVO {
public:
    /// Minutes before the start from which the notice may show.
    std::int64_t showTime = 0;
    /// Minutes before the start that are recorded as the last notice once it showed.
    std::int64_t timeToSave = 0;
    /// Where it shows: 0 in the HUD's tournament widget, 1 as a side-menu bubble, 2 as a bubble inside a machine.
    int type = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("showTime", showTime);
        fields.Bind("timeToSave", timeToSave);
        fields.Bind("type", type);
    }
};

} // namespace tarnwick
