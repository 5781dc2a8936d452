#pragma once

#include <string>

namespace dorodavir {

// What the web-game screen and its page messages report alike.

/// Files an error report under the web games' owner.
void ReportWebGameError(const std::string& title, const std::string& message);
/// Reports how many seconds the open machine took to load, once per load; nothing while no load is pending.
void ReportMachineLoadTime(const std::string& machineId);

} // namespace dorodavir
