#pragma once

#include "data/config/TWBasicVO.h"

namespace sunnyCove {

/// What one action of the player adds to the record's three factors.
class UserSegmentationVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "userSegmentation";

    std::string userAction;
    float activityFactor = 0;
    float monetizationFactor = 0;
    float viralityFactor = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("userAction", userAction);
        fields.Bind("activity_factor", activityFactor);
        fields.Bind("monetization_factor", monetizationFactor);
        fields.Bind("virality_factor", viralityFactor);
    }
};

} // namespace sunnyCove
