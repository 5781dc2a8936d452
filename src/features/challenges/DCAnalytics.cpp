/*
 * Sends the daily challenges' interface events and builds their day label. The balances are read
 * during the call, so an event reports the coins and XP held at that moment.
 */
#include "features/challenges/DCAnalytics.h"

#include "core/TWGame.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick::dc {

void ReportGUI(const std::string& label, const std::string& value1, const std::string& value2,
               const std::string& value3) {
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI("daily_challenge", label, value1, balances.coins, balances.xp, "",
                                                      TrackingTarget::InHouse, value2, value3);
}

std::string DayText() {
    const TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager();
    // Without a manager the label is just "day".
    return "day" + (challenges ? challenges->GetDayOfQuest() : std::string());
}

} // namespace tarnwick::dc
