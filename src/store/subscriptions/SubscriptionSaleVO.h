#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

/// One active subscription as the player service reports it: its period, the next day to collect and when.
class SubscriptionSaleVO : public EngineObject {
public:
    int subscriptionPeriod = 0;
    int nextDay = 0;
    std::int64_t endTime = 0;
    std::string packName;
    std::int64_t nextAvailableTime = 0;
    std::string status;
    std::int64_t nextCoins = 0;
    std::vector<int> collectedDays;
    bool isCompleted = false;
    std::string assetUrl;
    int assetVersion = 0;
    /// Carried along; the downloaded art is not checked against it.
    std::string assetChecksum;

    void SetWithData(const SubscriptionSaleVO& other);
    /// Seconds until the next reward may be collected; negative once that time has passed.
    std::int64_t GetRemainingWaitTime() const;
    /// Seconds until the subscription ends.
    std::int64_t GetRemainingEndTime() const;
    bool IsRewardCollected(int day) const;
};

} // namespace tarnwick
