#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"
#include "store/purchases/InAppProduct.h"

#include <map>
#include <string>
#include <vector>

namespace velisto {

/// The bridge to the device's store billing. The store answers through notifications, on any thread; this keeps the
/// products it described and hands the rest to the purchase manager on the main loop.
class InAppHelper : public EngineObject {
public:
    /// Carry the store's answer as Java sent it: products as JSON text, a purchase as a dictionary of texts
    /// ("state", "productId", "token", "receipt", "signature"), a query's end as the count of purchases reported.
    static constexpr const char* kProductsLoaded = "InAppHelper::ProductsLoaded";
    static constexpr const char* kPurchaseUpdated = "InAppHelper::PurchaseUpdated";
    static constexpr const char* kQueryDone = "InAppHelper::QueryDone";

    static InAppHelper* GetInstance();
    /// Drops the products that the store described; the next `GetInstance` knows none until the store answers again.
    static void Purge();

    void LoadProducts(const std::vector<std::string>& productIds);
    void Purchase(const std::string& productId);
    void QueryPurchases(bool restore);
    void Finish(const std::string& token, bool consume);

    /// Null when the store has not described the product.
    InAppProduct* GetInAppProductWithIdentifier(const std::string& productId);
    /// The store's currency: that of the products it described; empty before.
    std::string GetCurrencyCode() const;
    int GetProductCount() const { return static_cast<int>(products.size()); }

    /// Reads the store's list of products; elements that are no product are skipped.
    void ProductsLoaded(const std::string& json);

private:
    std::map<std::string, Ref<InAppProduct>> products;
};

} // namespace velisto
