#pragma once

#include "services/analytics/TWAdvanceAnalyticsManager.h"

namespace aam {

using LocalStorage = tarnwick::LocalStorage;
using VLSAnalyticsEvent = tarnwick::TWAnalyticsEvent;
using VLSAppPlatform = tarnwick::TWAppPlatform;

/// The advanced analytics manager as a singleton that reports to the staging host and needs no user.
class VLSAdvanceAnalyticsManager : public tarnwick::TWAdvanceAnalyticsManager {
public:
    static VLSAdvanceAnalyticsManager* GetInstance();

    /// Starts the session at once.
    void Initialize(Text appId, Text platform, Text userId, Text version, int intervalSeconds);

private:
    VLSAdvanceAnalyticsManager();
};

} // namespace aam
