#pragma once

#include "engine/base/EngineObject.h"
#include "services/analytics/AnalyticsTypes.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarnwick {

/// The native side of the attribution SDK. While its app token is empty it sends nothing.
class TWAdjustAdapter : public EngineObject {
public:
    /// The secret's id, then its four info numbers.
    using AppSecret = std::array<std::int32_t, 5>;

    static constexpr const char* kAttributionChanged = "ADJ_ATRIBUTION_CHANGED";
    static constexpr const char* kAttributionUpdated = "ADJ_ATRIBUTION_UPDATE";

    void Initialize(const std::string& token, AdjustSDKMode mode, const AppSecret& secret);
    bool GetSessionStarted() const { return sessionStarted; }
    const std::string& AdjustKey() const { return appToken; }

    void StartSession();
    void TrackEvent(const std::string& eventToken);
    void TrackRevenueWithTransactionId(float revenue, const std::string& transactionId, const std::string& eventToken);
    /// Revenue without a transaction is not reported.
    void TrackRevenue(float /*revenue*/) {}
    std::string GetAtributionParameter(AdjustAttributeParameters parameter) const;

private:
    std::string appToken;
    AppSecret appSecret = {};
    AdjustSDKMode sdkMode = AdjustSDKMode::Unchanged;
    bool sessionStarted = false;
};

/// Revenue without a transaction is not reported.
inline void TrackRevenueWithEvent(float /*revenue*/, const std::string&, const std::string&) {}

} // namespace tarnwick
