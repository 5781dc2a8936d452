#include "store/sales/TWSalesManager.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

TWSalesManager* TWSalesManager::GetInstance() {
    static auto* const instance = new TWSalesManager;
    return instance;
}

TWSalesVO* TWSalesManager::GetTaggedSale(const std::string&) {
    NOT_BUILT_YET("TWSalesManager::GetTaggedSale");
    return nullptr;
}

void TWSalesManager::UpdateInappManagerWithSubscriptionPack() {
    NOT_BUILT_YET("TWSalesManager::UpdateInappManagerWithSubscriptionPack");
}

} // namespace tarnwick
