#include "store/sales/TWSalesManager.h"

#include "core/TWGame.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/NotBuiltYet.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"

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

void TWSalesManager::Purge() { NOT_BUILT_YET("TWSalesManager::Purge"); }

void TWSalesManager::InitManager() {
    using velisto::TWGenericUtils;
    if (testSaleActive) return velisto::TWSequenceController::ProcessCompleted(TWGameLoader::LoadingSalesData);
    const auto platform = TWGenericUtils::GetApplicationPlatform();
    const char* store = platform == velisto::kPlatformGooglePlay ? "android"
                        : platform == velisto::kPlatformAmazon   ? "amazon"
                                                                 : "ios";
    velisto::VLSFileSaverAdapter::CreateFolderInPath(
        velisto::VLSFileSaverAdapter::GetFilePathInDocuments("TW_LTEM_RESOURCE_FOLDER"));
    velisto::JSONRPCClient::CallServerMethodWithParams(
        Callback(this, &TWSalesManager::GetAllSalesEventSucess),
        Callback(this, &TWSalesManager::GetAllSalesEventFailed), "TimeEventData.getSalesV1",
        {TWGame::GetUserDataManager()->GetUserIdWithPrefix(), store, TWGenericUtils::GetVersionName()});
}

void TWSalesManager::GetAllSalesEventSucess(EngineDictionary* reply) {
    engine::Log(" GetAllSalesEventSucess %s", velisto::VLSJSONParser::GetJsonString(reply).c_str());
    velisto::TWSequenceController::ProcessCompleted(TWGameLoader::LoadingSalesData);
    if (!tree::Bool(reply, "status")) return;

    appId = tree::Text(reply, "appId");
    salesCartIndex = tree::Dictionary(reply, "salesCartIndex");
    // The records of "purchaseCarts" and "sales", with their tracker, local file and delegate.
    NOT_BUILT_YET("TWSalesVO");
    bool hasNewPlayerSale = false;
    for (const EngineObject* sale : tree::Children(tree::Array(reply, "sales")))
        hasNewPlayerSale |= tree::Text(sale, "tag") == "nps";
    TWGame::GetInstance()->HandleEvent(hasNewPlayerSale ? "NPS_ACTIVE" : "NPS_INACTIVE");
    if (!GetActiveSale()) TWGame::GetInstance()->HandleEvent("SALE_INACTIVE");
}

void TWSalesManager::GetAllSalesEventFailed() {
    velisto::TWSequenceController::ProcessFailed(TWGameLoader::LoadingSalesData);
}

TWSalesVO* TWSalesManager::GetActiveSale() {
    NOT_BUILT_YET("TWSalesManager::GetActiveSale");
    return nullptr;
}

std::string TWSalesManager::getSaleCartType() {
    NOT_BUILT_YET("TWSalesManager::getSaleCartType");
    return {};
}

void TWSalesManager::InitTestSale(EngineDictionary*) { NOT_BUILT_YET("TWSalesManager::InitTestSale"); }

bool TWSalesManager::ShowSaleWithTag(const std::string&, const std::string&, int, bool) {
    NOT_BUILT_YET("TWSalesManager::ShowSaleWithTag");
    return false;
}

bool TWSalesManager::ShowPurchaseCart(const std::string&, bool, const std::string&, int, bool) {
    NOT_BUILT_YET("TWSalesManager::ShowPurchaseCart");
    return false;
}

bool TWSalesManager::GetTaggedSaleActiveStatus(const std::string&) {
    NOT_BUILT_YET("TWSalesManager::GetTaggedSaleActiveStatus");
    return false;
}

} // namespace tarnwick

namespace tarnwick {

void TWSalesManager::SetSaleFonts(const std::string& /*font*/, float /*timerScale*/, float /*priceScale*/) {
    NOT_BUILT_YET("TWSalesManager::SetSaleFonts");
}

void TWSalesManager::setPurchaseCartLoader(TWPurchaseCartLoader* /*loader*/) {
    NOT_BUILT_YET("TWSalesManager::setPurchaseCartLoader");
}

std::string TWSalesManager::TakeQueuedSale() {
    if (pendingSales.empty()) return {};
    std::string entry = std::move(pendingSales.front());
    pendingSales.pop_front();
    return entry;
}

} // namespace tarnwick
