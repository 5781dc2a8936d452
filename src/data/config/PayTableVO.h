/*
 * Stores one pay-table row as text and binds each member to the key of the same name.
 */
#pragma once

#include "data/config/TWBasicVO.h"

namespace whitelabel {

/// One hand of a video-poker pay table.
class PayTableVO : public tarnwick::TWReadOnlyVO {
public:
    // Kept as text like the other fields, so arithmetic on it needs a conversion first.
    std::string winValue;
    std::string handName;
    std::string handType;
    std::string handAnalyticsName;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("winValue", winValue);
        fields.Bind("handName", handName);
        fields.Bind("handType", handType);
        fields.Bind("handAnalyticsName", handAnalyticsName);
    }
};

} // namespace whitelabel
