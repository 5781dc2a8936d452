/*
 * Works out how a pack's price is shown and in which currency, asking the in-app purchase
 * singletons anew on each call.
 */
#include "data/config/TWCoinPackageVO.h"

#include "foundation/NumberConversion.h"
#include "store/purchases/InAppHelper.h"
#include "store/purchases/TWInAppManager.h"

namespace tarnwick {

std::string TWCoinPackageVO::GetDisplayPrice() const {
    const std::string amount = velisto::NumberToString(price);
    TWInAppManager& store = *TWInAppManager::GetInstance();
    const std::string local = store.getShowInLocalCurrency() ? store.GetLocalPrice(amount) : "";
    // An empty local text covers both cases: local prices switched off, and a store that returned
    // none.
    return local.empty() ? "$" + amount : local;
}

std::string TWCoinPackageVO::GetCurrencyCode() const {
    // The pack's id is first turned into the product identifier that the product lookup takes.
    const std::string productId = TWInAppManager::GetInstance()->GetPackage(id);
    const velisto::InAppProduct* product =
        velisto::InAppHelper::GetInstance()->GetInAppProductWithIdentifier(productId);
    return product ? product->getCurrencyCode() : "";
}

} // namespace tarnwick
