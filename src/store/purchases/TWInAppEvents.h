#pragma once

/// What the purchase manager posts when a purchase ends.
namespace tarnwick::TWInAppEvents {

/// The server has validated a purchase; the success below follows.
inline constexpr const char* PurchaseValidatingCompleted = "TWInAppEvents::PurchaseValidatingCompleted";
/// The store failed, the server refused, or the server could not be reached. The purchase's pack stays current.
inline constexpr const char* PurchaseValidatingFailed = "TWInAppEvents::PurchaseValidatingFailed";
/// The player cancelled; carries the pack, which is current no more.
inline constexpr const char* PurchaseCancelled = "TWInAppEvents::PurchaseCancelled";
/// A purchase that was being confirmed, its answer lost, has been told as booked or refused.
inline constexpr const char* PurchaseConfirmationEnded = "TWInAppEvents::PurchaseConfirmationEnded";
/// A restore found nothing that was bought.
inline constexpr const char* PurchaseRestoringFailed = "TWInAppEvents::PurchaseRestoringFailed";
/// A coin pack was validated; carries nothing.
inline constexpr const char* NormalPurchaseSuccess = "TWInAppEvents::NormalPurchaseSuccess";
/// A sale pack was validated; carries the data of the server's reply.
inline constexpr const char* SalePurchaseSuccess = "TWInAppEvents::SalePurchaseSuccess";

} // namespace tarnwick::TWInAppEvents
