#include "casino/CasinoAccess.h"

#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

using namespace tarnwick;

namespace whitelabel {

void TrackPlayerAction(const std::string& action, const std::string& label, const std::string& value1,
                       const std::string& value2, const std::string& value3) {
    const auto balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackAnalyticsEvent("player_action", action, label, value1, value2, value3,
                                                                 balances.coins, balances.xp, "");
}

void TrackGUIAction(const std::string& action, const std::string& label, const std::string& value1,
                    const std::string& value2, const std::string& value3) {
    const auto balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(action, label, value1, balances.coins, balances.xp, "",
                                                      TrackingTarget::All, value2, value3);
}

} // namespace whitelabel
