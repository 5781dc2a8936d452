/*
 * Creates the shared manager on first use and opens its session as the last step of initialising
 * it.
 */
#include "services/analytics/VLSAdvanceAnalyticsManager.h"

#include "foundation/Settings.h"

namespace aam {

VLSAdvanceAnalyticsManager* VLSAdvanceAnalyticsManager::GetInstance() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static auto* const instance = new VLSAdvanceAnalyticsManager;
    return instance;
}

VLSAdvanceAnalyticsManager::VLSAdvanceAnalyticsManager()
    : TWAdvanceAnalyticsManager(velisto::GetSettings().advancedAnalyticsStagingBaseUrl) {}

void VLSAdvanceAnalyticsManager::Initialize(Text appId, Text platform, Text userId, Text version, int intervalSeconds) {
    TWAdvanceAnalyticsManager::Initialize(appId, platform, userId, version, intervalSeconds);
    BeginSession();
}

} // namespace aam
