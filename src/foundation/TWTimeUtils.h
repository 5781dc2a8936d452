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
};

} // namespace tarnwick
