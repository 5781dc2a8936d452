/*
 * Files web-game errors and machine load times. Errors go to the error reporter under an owner
 * taken from the settings. A load time is the server time now less the start time held by the
 * machine manager, whose started flag decides whether there is anything to report.
 */
#include "games/web/WebGameReports.h"

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/ErrorReport.h"
#include "foundation/Settings.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace dorodavir {

void ReportWebGameError(const std::string& title, const std::string& message) {
    velisto::ReportError(title, message, velisto::GetSettings().webGameErrorOwner);
}

void ReportMachineLoadTime(const std::string& machineId) {
    tarnwick::TWMachineManager* machines = tarnwick::TWMachineManager::GetInstance();
    if (!machines->getMachineLoadStarted()) return;
    // A start of 1000 and a current time of 1007 are sent as "7".
    const std::int64_t seconds =
        tarnwick::TWGame::GetUserDataManager()->GetCurrentServerTime() - machines->getMachineLoadStartTime();
    const tarnwick::TWGameDelegate* delegate = tarnwick::TWGame::GetTWGameDelegate();
    const auto balances = tarnwick::PlayerBalances::Current();
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "machine_entry", "load_time", machineId, std::to_string(seconds), balances.coins, balances.xp, "",
        tarnwick::TrackingTarget::All, delegate ? delegate->getActiveLobbyNameForAnalytics() : "");
    // Clearing the flag makes the next call return early; otherwise it would report the same load
    // again with a longer time.
    machines->setMachineLoadStarted(false);
}

} // namespace dorodavir
