/*
 * Shortens a coin amount to a label by counting its decimal digits and cutting it with integer
 * division.
 */
#include "data/config/SubscriptionSaleCalendarTileModel.h"

#include "engine/base/Log.h"

namespace tarnwick {

std::string SubscriptionSaleCalendarTileModel::GetFormattedReward(std::int64_t amount) {
    const std::string digits = std::to_string(amount);
    const std::size_t length = digits.size();
    engine::Log("Length %zu", length);
    if (length < 4) return digits;
    // Five digits such as 12,345 divide to 12 and give "12K".
    if (length <= 6) return std::to_string(amount / 1'000) + "K";
    if (length <= 9) return std::to_string(amount / 1'000'000) + "M";
    return std::to_string(amount / 1'000'000'000) + "B";
}

} // namespace tarnwick
