#pragma once

#include <string>

namespace tarnwick::dc {

/// A "gui" event of the daily challenges for the in-house tracker, with the player's coins and XP.
void ReportGUI(const std::string& label, const std::string& value1, const std::string& value2 = {},
               const std::string& value3 = {});
/// "day" and the day of the week's mega challenge, as the events name it.
std::string DayText();

} // namespace tarnwick::dc
