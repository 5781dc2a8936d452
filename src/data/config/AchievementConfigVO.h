#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// One achievement of the sheet "achievementConfig", earned after `eventCount` events.
class AchievementConfigVO : public TWReadOnlyVO {
public:
    std::string id;
    std::int64_t eventCount = 0;
    std::string achievementID;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("eventCount", eventCount);
        fields.Bind("achievementID", achievementID);
    }
};

} // namespace tarnwick
