/*
 * Copies a subscription record and answers questions about its times and days. Times are measured
 * against the player service's server clock, not the device's.
 */
#include "store/subscriptions/SubscriptionSaleVO.h"

#include "casino/CasinoAccess.h"

#include <algorithm>

namespace tarnwick {

// Fields are copied one by one, so a field added to the class must be added here too, or the
// target keeps its old value.
void SubscriptionSaleVO::SetWithData(const SubscriptionSaleVO& other) {
    subscriptionPeriod = other.subscriptionPeriod;
    nextDay = other.nextDay;
    endTime = other.endTime;
    packName = other.packName;
    nextAvailableTime = other.nextAvailableTime;
    status = other.status;
    nextCoins = other.nextCoins;
    collectedDays = other.collectedDays;
    isCompleted = other.isCompleted;
    assetUrl = other.assetUrl;
    assetVersion = other.assetVersion;
    assetChecksum = other.assetChecksum;
}

// With `nextAvailableTime` 1000 and a server time of 940 this gives 60; at 1010 it gives -10.
std::int64_t SubscriptionSaleVO::GetRemainingWaitTime() const {
    return nextAvailableTime - whitelabel::PlayerService().GetCurrentServerTime();
}

std::int64_t SubscriptionSaleVO::GetRemainingEndTime() const {
    return endTime - whitelabel::PlayerService().GetCurrentServerTime();
}

bool SubscriptionSaleVO::IsRewardCollected(int day) const {
    return std::find(collectedDays.begin(), collectedDays.end(), day) != collectedDays.end();
}

} // namespace tarnwick
