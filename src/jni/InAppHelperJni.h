#pragma once

#include <string>
#include <vector>

/// The Java class that speaks to the device's store billing: the calls out to it and its native methods.
namespace velisto {

/// Asks the store for the products of these full product ids; the answer comes through `nativeProducts`.
void LoadProductsJni(const std::vector<std::string>& productIds);
/// Opens the store's own purchase sheet; the outcome comes through `nativePurchase`.
void PurchaseJni(const std::string& productId);
/// Reports every purchase the store holds unfinished through `nativePurchase`, then their count through
/// `nativeQueryDone`. A restore also reports what was bought earlier and owned for good.
void QueryPurchasesJni(bool restore);
/// Tells the store that the purchase is booked, so that it is no longer reported; a consumed product can be bought
/// again.
void FinishJni(const std::string& token, bool consume);

/// What `nativePurchase` reports, by the number Java sends.
enum class StorePurchaseState { Purchased = 0, Pending = 1, Cancelled = 2, Failed = 3 };

// Called by Java on any thread. They only post notifications, which the purchase manager hears on the main loop.

/// A JSON array of {"productId", "price", "currencyCode"}.
void nativeProducts(const std::string& json);
void nativePurchase(int state, const std::string& productId, const std::string& token, const std::string& receipt,
                    const std::string& signature);
void nativeQueryDone(int count);

} // namespace velisto
