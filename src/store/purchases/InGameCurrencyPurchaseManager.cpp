#include "store/purchases/InGameCurrencyPurchaseManager.h"

#include "engine/base/Ref.h"
#include "foundation/NotBuiltYet.h"

namespace velisto {

InGameCurrencyPurchaseManager* InGameCurrencyPurchaseManager::GetInstance() {
    static const Ref<InGameCurrencyPurchaseManager> instance = MakeRef<InGameCurrencyPurchaseManager>();
    return instance.Get();
}

void InGameCurrencyPurchaseManager::Init() { NOT_BUILT_YET("InGameCurrencyPurchaseManager::Init"); }

} // namespace velisto
