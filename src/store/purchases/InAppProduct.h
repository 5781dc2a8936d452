#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace velisto {

/// One product as the device's store describes it.
class InAppProduct : public EngineObject {
public:
    InAppProduct(std::string productId, std::string price, std::string currencyCode)
        : productId(std::move(productId)), price(std::move(price)), currencyCode(std::move(currencyCode)) {}

    const std::string& getProductId() const { return productId; }
    /// The store's own price text, in the player's currency.
    const std::string& getPrice() const { return price; }
    const std::string& getCurrencyCode() const { return currencyCode; }

private:
    std::string productId;
    std::string price;
    std::string currencyCode;
};

} // namespace velisto
