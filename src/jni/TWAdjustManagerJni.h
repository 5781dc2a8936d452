#pragma once

#include <string>

/// The Java class that wraps the attribution SDK.
namespace tarnwick {

void TWAdjustStartSessionJni(const std::string& appToken, int mode, int secretId, int info1, int info2, int info3,
                             int info4);
void TWTrackEventJni(const std::string& eventToken);
void TWTrackRevenueWithEventJni(float revenue, const std::string& transactionId, const std::string& eventToken);
std::string TWGetAtributionParameterJni(int parameter);

// Called by Java, from any thread.

void nativeAttributionChangedCallback();
void nativeAttributionUpdateCallback();

} // namespace tarnwick
