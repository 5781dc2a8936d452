/*
 * Remembers which game version the player was sent to rate, and compares it with the running one
 * as a single number.
 */
#include "services/support/AppRating.h"

#include "foundation/NumberConversion.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "services/device/TWGenericUtils.h"

namespace velisto {
namespace {

constexpr const char* kRatedVersionKey = "RatedGameVersion";

} // namespace

std::int64_t GetVersionFromString(const std::string& version) {
    const std::vector<std::string> parts = VLSString::Split(version, ".");
    const auto part = [&parts](std::size_t index) -> std::int64_t { return StringToNumber<int>(parts[index]); };
    // The second and third parts must stay below 100 to keep the order: 1.100.0 would give 20000,
    // the same as 2.0.0.
    return parts.size() < 3 ? part(0) : part(0) * 10000 + part(1) * 100 + part(2);
}

bool HasRatedThisVersion() {
    // With nothing stored, "0" gives 0, which is below any version numbered 1 or higher.
    return GetVersionFromString(UserDefaults().getString(kRatedVersionKey, "0")) >=
           GetVersionFromString(TWGenericUtils::GetGameVersion());
}

void RateThisVersion(const std::string& storeUrl) {
    TWGenericUtils::ShowInAppRating(storeUrl);
    UserDefaults().setString(TWGenericUtils::GetGameVersion(), kRatedVersionKey);
    UserDefaults().synchronize();
}

} // namespace velisto
