#include "store/screens/TWCartButtonController.h"

#include "engine/base/Log.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"

namespace tarnwick {
namespace {

/// How a tap on a HUD button is told apart from the other ways of opening a sale.
constexpr int kTriggeredByHud = 2;

} // namespace

void TWCartButtonController::WarnIfUnnamed() const {
    if (!initiatingScreen.empty()) return;
    const std::string stars(42, '*');
    engine::Log("%s", stars.c_str());
    engine::Log("*Screen name for analytics not specified!*");
    engine::Log("%s", stars.c_str());
}

void TWCartButtonController::OpenPurchaseCart() {
    TWSalesManager* sales = TWSalesManager::GetInstance();
    const std::string cartType =
        sales->getSaleCartType().empty() ? sales->getDefaultCartType() : sales->getSaleCartType();
    WarnIfUnnamed();
    sales->ShowPurchaseCart(cartType, false, initiatingScreen, kTriggeredByHud, false);
}

bool TWCartButtonController::OpenSale() {
    TWSalesManager* sales = TWSalesManager::GetInstance();
    TWSalesVO* sale = sales->GetActiveSale();
    if (!sale) return false;
    WarnIfUnnamed();
    sales->ShowSaleWithTag(sale->tag, initiatingScreen, kTriggeredByHud, false);
    return true;
}

} // namespace tarnwick
