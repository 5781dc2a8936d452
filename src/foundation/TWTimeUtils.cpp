/*
 * Turns a number of seconds into countdown texts, with `VLSUtils` supplying the plain hours
 * format.
 */
#include "foundation/TWTimeUtils.h"

#include "engine/base/Log.h"
#include "foundation/VLSUtils.h"

#include <algorithm>

namespace tarnwick {

std::string TWTimeUtils::FormatTimeToHMS(long long seconds) { return velisto::VLSUtils::FormatTimeToHMS(seconds); }

std::string TWTimeUtils::FormatCurrentTimeToMS(long long seconds) {
    constexpr std::string_view kZeroHours = "00:";
    const std::string text = FormatTimeToHMS(seconds);
    // "00:04:05" becomes "04:05", while "01:00:00" keeps its hours.
    return text.starts_with(kZeroHours) ? text.substr(kZeroHours.size()) : text;
}

std::string TWTimeUtils::FormatTimeToDaysOrHMS(long long seconds) {
    constexpr long long kSecondsPerDay = 86'400;
    // Division drops the rest, so 172,799 seconds, one short of two days, still gives "1 DAY".
    const long long days = seconds / kSecondsPerDay;
    if (days > 0) return std::to_string(days) + (days == 1 ? " DAY" : " DAYS");
    const long long left = std::max(seconds, 0LL);
    return engine::Format("%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
}

} // namespace tarnwick
