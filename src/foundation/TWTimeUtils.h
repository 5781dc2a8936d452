#pragma once

#include <string>

namespace tarnwick {

/// Countdown texts.
class TWTimeUtils {
public:
    /// As `VLSUtils::FormatTimeToHMS`.
    static std::string FormatTimeToHMS(long long seconds);
    /// The same, but minutes and seconds alone under an hour.
    static std::string FormatCurrentTimeToMS(long long seconds);
    /// HH:MM:SS below a day, "00:00:00" once the time is up; from a day on the whole days: "1 DAY", "3 DAYS".
    static std::string FormatTimeToDaysOrHMS(long long seconds);
};

} // namespace tarnwick
