/*
 * Turns short report calls into full analytics events. The category helpers go through
 * `ReportEvent`, which reads the balances at the moment of the call and passes them on with the
 * caller's texts.
 */
#include "services/analytics/PlayerReports.h"

#include "casino/TWCasinoManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {

using Text = const std::string&;

PlayerBalances PlayerBalances::Current() {
    TWCasinoManager& casino = *TWCasinoManager::GetInstance();
    return {std::to_string(casino.GetPrimaryCurrency()), std::to_string(casino.GetXP()),
            std::to_string(casino.GetSecondaryCurrency())};
}

void ReportGUI(Text action, Text label, Text value1, Text value2, Text value3) {
    ReportEvent("gui", action, label, value1, value2, value3);
}

void ReportPlayerAction(Text action, Text label, Text value1, Text value2, Text value3) {
    ReportEvent("player_action", action, label, value1, value2, value3);
}

void ReportEvent(Text category, Text action, Text label, Text value1, Text value2, Text value3) {
    // The binding follows the member order of `PlayerBalances`. All three are strings, so a
    // reordered struct would still compile but send them swapped.
    const auto [coins, xp, other] = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackAnalyticsEvent(category, action, label, value1, value2, value3, coins,
                                                                 xp, other);
}

} // namespace tarnwick
