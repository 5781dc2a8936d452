/*
 * Forwards product, purchase, query and finish requests to the Java side and keeps, by product id,
 * what the store described. ProductsLoaded fills that map from the store's JSON and the lookups
 * read it. Purge drops the instance together with the map, so the next GetInstance starts with an
 * empty one.
 */
#include "store/purchases/InAppHelper.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "jni/InAppHelperJni.h"

namespace velisto {
namespace {

Ref<InAppHelper>& InAppHelperInstance() {
    // The holder is never deleted, so no static destructor runs for it at exit; Purge only empties
    // it.
    static auto* instance = new Ref<InAppHelper>;
    return *instance;
}

} // namespace

InAppHelper* InAppHelper::GetInstance() {
    Ref<InAppHelper>& instance = InAppHelperInstance();
    if (!instance) instance = Ref<InAppHelper>::Adopt(new InAppHelper);
    return instance;
}

void InAppHelper::Purge() { InAppHelperInstance() = nullptr; }

void InAppHelper::LoadProducts(const std::vector<std::string>& productIds) { LoadProductsJni(productIds); }

void InAppHelper::Purchase(const std::string& productId) { PurchaseJni(productId); }

void InAppHelper::QueryPurchases(bool restore) { QueryPurchasesJni(restore); }

void InAppHelper::Finish(const std::string& token, bool consume) { FinishJni(token, consume); }

InAppProduct* InAppHelper::GetInAppProductWithIdentifier(const std::string& productId) {
    const auto found = products.find(productId);
    return found == products.end() ? nullptr : found->second.Get();
}

std::string InAppHelper::GetCurrencyCode() const {
    // The map is ordered by id, so the smallest product id supplies the code.
    return products.empty() ? std::string() : products.begin()->second->getCurrencyCode();
}

void InAppHelper::ProductsLoaded(const std::string& json) {
    const Ref<EngineObject> list = VLSJSONParser::ParseDataWithoutAutorelease(json);
    for (const EngineDictionary* product : tree::Each<EngineDictionary>(list)) {
        const std::string id = tree::Text(product, "productId");
        if (id.empty()) continue;
        // A repeated id replaces the product, and the map then no longer holds the one that an
        // earlier lookup returned.
        products[id] = MakeRef<InAppProduct>(id, tree::Text(product, "price"), tree::Text(product, "currencyCode"));
    }
}

} // namespace velisto
