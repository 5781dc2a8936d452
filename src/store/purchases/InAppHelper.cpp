#include "store/purchases/InAppHelper.h"

#include "foundation/NotBuiltYet.h"

namespace velisto {

InAppHelper* InAppHelper::GetInstance() {
    static auto* const instance = new InAppHelper;
    return instance;
}

InAppProduct* InAppHelper::GetInAppProductWithIdentifier(const std::string&) {
    NOT_BUILT_YET("InAppHelper::GetInAppProductWithIdentifier");
    return nullptr;
}

} // namespace velisto
