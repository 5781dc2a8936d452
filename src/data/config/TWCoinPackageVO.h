/*
 * Holds one row of coin pack data in typed fields, filled through MapFields when the record is
 * built. As a read-only record it never copies fields back, so a field changed later does not show
 * up in GetAsDictionary. The result bundle stands apart from this and is set by other code.
 */
#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// One coin pack of the store, from the sheet "inAppPurchase".
class TWCoinPackageVO : public TWReadOnlyVO {
public:
    /// The store's local price when those are shown, otherwise the configured one in dollars.
    std::string GetDisplayPrice() const;
    /// Empty when the store does not know the pack.
    std::string GetCurrencyCode() const;

    EngineDictionary* getResultBundle() const { return resultBundle; }
    // Kept by reference, so the dictionary lives at least as long as the pack holds it.
    void setResultBundle(EngineDictionary* dictionary) { resultBundle = dictionary; }

    // GetCurrencyCode starts its product lookup from this id.
    std::string id;
    std::string title;
    // The configured amount, which GetDisplayPrice turns into text and also passes on to get the
    // local price.
    float price = 0;
    float tier0 = 0;
    float tier1 = 0;
    float tier2 = 0;
    float tier3 = 0;
    float tier4 = 0;
    std::int64_t value = 0;
    bool isOffer = false;
    std::string analyticsPrice;
    std::string bonusOfferId;
    std::string analyticsName;
    std::string category;
    std::string purchaseInitiatedFrom;
    std::int64_t requestedTime = 0;
    bool isNonConsumable = false;
    Ref<EngineDictionary> bundle;

protected:
    // Each key is spelled like its field. A new field stays at its default until it is bound here.
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("title", title);
        fields.Bind("price", price);
        fields.Bind("tier0", tier0);
        fields.Bind("tier1", tier1);
        fields.Bind("tier2", tier2);
        fields.Bind("tier3", tier3);
        fields.Bind("tier4", tier4);
        fields.Bind("value", value);
        fields.Bind("isOffer", isOffer);
        fields.Bind("analyticsPrice", analyticsPrice);
        fields.Bind("bonusOfferId", bonusOfferId);
        fields.Bind("analyticsName", analyticsName);
        fields.Bind("category", category);
        fields.Bind("purchaseInitiatedFrom", purchaseInitiatedFrom);
        fields.Bind("requestedTime", requestedTime);
        fields.Bind("isNonConsumable", isNonConsumable);
        fields.Bind("bundle", bundle);
    }

private:
    // Not bound in MapFields, so reading the row again leaves it as it was.
    Ref<EngineDictionary> resultBundle;
};

} // namespace tarnwick
