#pragma once

/// What the purchase manager posts when a purchase ends.
namespace tarnwick::TWInAppEvents {

inline constexpr const char* PurchaseValidatingCompleted = "TWInAppEvents::PurchaseValidatingCompleted";
inline constexpr const char* PurchaseValidatingFailed = "TWInAppEvents::PurchaseValidatingFailed";
inline constexpr const char* PurchaseCancelled = "TWInAppEvents::PurchaseCancelled";

} // namespace tarnwick::TWInAppEvents
