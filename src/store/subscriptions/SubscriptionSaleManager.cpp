#include "store/subscriptions/SubscriptionSaleManager.h"

#include "engine/base/Ref.h"
#include "foundation/NotBuiltYet.h"

namespace tarnwick {

SubscriptionSaleManager* SubscriptionSaleManager::GetInstance() {
    static const Ref<SubscriptionSaleManager> instance = MakeRef<SubscriptionSaleManager>();
    return instance.Get();
}

void SubscriptionSaleManager::InitManager() { NOT_BUILT_YET("SubscriptionSaleManager::InitManager"); }

void SubscriptionSaleManager::DownloadAllAssetsFromGD() {
    NOT_BUILT_YET("SubscriptionSaleManager::DownloadAllAssetsFromGD");
}

void SubscriptionSaleManager::ShowSubscriptionCollectPopup(bool /*flag*/) {
    NOT_BUILT_YET("SubscriptionSaleManager::ShowSubscriptionCollectPopup");
}

void SubscriptionSaleManager::SetActiveSubscriptionPacksFromData(EngineObject* /*subscriptions*/) {
    NOT_BUILT_YET("SubscriptionSaleManager::SetActiveSubscriptionPacksFromData");
}

TWSalesVO* SubscriptionSaleManager::getSaleVOFromPackName(const std::string& /*packName*/) {
    NOT_BUILT_YET("SubscriptionSaleManager::getSaleVOFromPackName");
    return nullptr;
}

} // namespace tarnwick
