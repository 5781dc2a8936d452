#include "foundation/TWTimeUtils.h"

#include "foundation/VLSUtils.h"

namespace tarnwick {

std::string TWTimeUtils::FormatTimeToHMS(long long seconds) { return velisto::VLSUtils::FormatTimeToHMS(seconds); }

std::string TWTimeUtils::FormatCurrentTimeToMS(long long seconds) {
    constexpr std::string_view kZeroHours = "00:";
    const std::string text = FormatTimeToHMS(seconds);
    return text.starts_with(kZeroHours) ? text.substr(kZeroHours.size()) : text;
}

} // namespace tarnwick
