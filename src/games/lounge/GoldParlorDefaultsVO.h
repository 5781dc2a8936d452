#pragma once

#include "data/config/TWBasicVO.h"

namespace goldparlor {

/// The lounge's tuning: the one row of its sheet.
class GoldParlorDefaultsVO : public tarnwick::TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "goldParlorDefaults";

    int unlockLevel = 0;
    bool disableGoldParlor = false;
    bool maintenanceMode = false;
    std::string scoreboxMachineName;
    std::string scoreboxAnalyticsID;
    std::string scoreboxLoungeAnalyticsName;
    /// A newly released lounge of its own, announced once.
    bool enableCustomLounge = false;
    std::string customLoungeName;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("unlockLevel", unlockLevel);
        fields.Bind("disableGoldParlor", disableGoldParlor);
        fields.Bind("maintenanceMode", maintenanceMode);
        fields.Bind("scoreboxMachineName", scoreboxMachineName);
        fields.Bind("scoreboxAnalyticsID", scoreboxAnalyticsID);
        fields.Bind("scoreboxLoungeAnalyticsName", scoreboxLoungeAnalyticsName);
        fields.Bind("enableCustomLounge", enableCustomLounge);
        fields.Bind("customLoungeName", customLoungeName);
    }
};

} // namespace goldparlor
