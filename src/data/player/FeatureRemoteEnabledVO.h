#pragma once

#include "data/config/TWBasicVO.h"

namespace sunnyCove {

/// Remote switches of the app layer.
class FeatureRemoteEnabledVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "activefeatures";

    bool xpMultiplierEvents = false;

protected:
    void MapFields(tarnwick::VOFields& fields) override { fields.Bind("xpMultiplierEvents", xpMultiplierEvents); }
};

} // namespace sunnyCove
