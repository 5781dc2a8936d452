/*
 * Holds the out-of-line definition of the store product's currency code getter.
 */
#include "store/purchases/InAppProduct.h"

#include "foundation/NotBuiltYet.h"

namespace velisto {

std::string InAppProduct::getCurrencyCode() const {
    NOT_BUILT_YET("InAppProduct::getCurrencyCode");
    return {};
}

} // namespace velisto
