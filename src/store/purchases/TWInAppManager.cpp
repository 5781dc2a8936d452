#include "store/purchases/TWInAppManager.h"

#include "foundation/NotBuiltYet.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

TWInAppManager* TWInAppManager::GetInstance() {
    static auto* const instance = new TWInAppManager;
    return instance;
}

void TWInAppManager::Initialize(const std::string& packageName) {
    switch (velisto::TWGenericUtils::GetApplicationPlatform()) {
    case velisto::kPlatformIOS: platform = 0; break;
    case velisto::kPlatformAmazon: platform = 2; break;
    default: platform = 1; break;
    }
    packagePrefix = packageName + ".";
    velisto::JSONRPCClient::SetPackageName(packageName);
}

int TWInAppManager::getPlatform() const { return platform; }

std::string TWInAppManager::GetPackage(const std::string& packId) const { return packagePrefix + packId; }

void TWInAppManager::LoadProducts() { NOT_BUILT_YET("TWInAppManager::LoadProducts"); }

void TWInAppManager::RestorePurchases() { NOT_BUILT_YET("TWInAppManager::RestorePurchases"); }

bool TWInAppManager::getShowInLocalCurrency() const {
    NOT_BUILT_YET("TWInAppManager::getShowInLocalCurrency");
    return false;
}

std::string TWInAppManager::GetLocalPrice(const std::string&) const {
    NOT_BUILT_YET("TWInAppManager::GetLocalPrice");
    return {};
}

void TWInAppManager::BuyProductWithSale(const std::string&, const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&, bool) {
    NOT_BUILT_YET("TWInAppManager::BuyProductWithSale");
}

TWCoinPackageVO* TWInAppManager::getCurrentInAppVO() {
    NOT_BUILT_YET("TWInAppManager::getCurrentInAppVO");
    return nullptr;
}

TWCoinPackageVO* TWInAppManager::GetInAppVOWithOutPackName(const std::string&) {
    NOT_BUILT_YET("TWInAppManager::GetInAppVOWithOutPackName");
    return nullptr;
}

EngineDictionary* TWInAppManager::getSaleVOs() const {
    NOT_BUILT_YET("TWInAppManager::getSaleVOs");
    return nullptr;
}

void TWInAppManager::ValidatePendingTransaction() { NOT_BUILT_YET("TWInAppManager::ValidatePendingTransaction"); }

void TWInAppManager::BuyProduct(TWCoinPackageVO*, const std::string&) { NOT_BUILT_YET("TWInAppManager::BuyProduct"); }

} // namespace tarnwick
