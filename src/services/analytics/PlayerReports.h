#pragma once

#include <string>

namespace tarnwick {

/// The player's balances as analytics events carry them.
struct PlayerBalances {
    std::string coins;
    std::string xp;
    /// The secondary currency.
    std::string other;

    /// From the casino manager.
    static PlayerBalances Current();
};

// Short forms of the commonest events. Each carries `PlayerBalances::Current()`.

/// Category "gui".
void ReportGUI(const std::string& action, const std::string& label, const std::string& value1 = {},
               const std::string& value2 = {}, const std::string& value3 = {});
/// Category "player_action".
void ReportPlayerAction(const std::string& action, const std::string& label, const std::string& value1 = {},
                        const std::string& value2 = {}, const std::string& value3 = {});
void ReportEvent(const std::string& category, const std::string& action, const std::string& label,
                 const std::string& value1 = {}, const std::string& value2 = {}, const std::string& value3 = {});

} // namespace tarnwick
