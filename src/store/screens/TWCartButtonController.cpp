/*
 * Turns presses on the HUD's cart button into calls on the shared TWSalesManager, which shows or
 * queues the popups. The initiating screen goes along with each popup shown, so it should be set
 * before the first press. An empty one is only logged and does not stop the opening.
 */
#include "store/screens/TWCartButtonController.h"

#include "casino/CasinoAccess.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"

namespace tarnwick {
namespace {

/// How a tap on a HUD button is told apart from the other ways of opening a sale.
constexpr int kTriggeredByHud = 2;
// Passed when OpenSaleWithoutPurchaseCart shows the running sale at once; OpenSale passes
// kTriggeredByHud for the same sale.
constexpr int kTriggeredByQueue = 3;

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
    // Tested before the warning, so nothing is logged when nothing opens.
    if (!sale) return false;
    WarnIfUnnamed();
    sales->ShowSaleWithTag(sale->tag, initiatingScreen, kTriggeredByHud, false);
    return true;
}

} // namespace tarnwick

namespace tarnwick {

bool TWCartButtonController::OpenSaleWithoutPurchaseCart() {
    TWSalesManager* sales = TWSalesManager::GetInstance();
    bool shown = false;
    WarnIfUnnamed();
    // The offer needs both an active subscription sale and a player without a subscription;
    // otherwise the running sale is tried straight away.
    if (sales->GetTaggedSaleActiveStatus(TWSalesVO::Tag::SUBSCRIPTION) &&
        !whitelabel::PlayerService().GetSubscriptionActive()) {
        const TWSalesVO* offer = sales->GetTaggedSale(TWSalesVO::Tag::SUBSCRIPTION);
        // The label joins the analytics name with the price digits of the offer's first pack, and
        // stays empty without an offer object.
        const std::string label =
            offer
                ? offer->analyticsName + TWSalesManager::GetPriceDigits(tree::Text(offer->GetPackData(0), "inAppPack"))
                : "";
        shown = sales->ShowSaleWithTag(TWSalesVO::Tag::SUBSCRIPTION, initiatingScreen, kTriggeredByHud, false);
        sales->setIsSubscriptionSaleTriggered(true);
        if (shown) {
            // Set first because the tracking call reads the name back from the manager.
            sales->setSubscriptionSaleAnalyticsName("Sub_sale");
            whitelabel::TrackGUIAction("subscription_placement", "sale", sales->getSubscriptionSaleAnalyticsName(),
                                       label);
        }
    }
    TWSalesVO* sale = sales->GetActiveSale();
    // With no running sale the offer alone decides the answer; false lets SaleButtonPressed fall
    // back to the cart.
    if (!sale) return shown;
    if (shown) {
        // The offer is already showing, so the running sale waits in the queue.
        sales->QueueSale(sale->tag);
        return true;
    }
    sales->ShowSaleWithTag(sale->tag, initiatingScreen, kTriggeredByQueue, false);
    return true;
}

} // namespace tarnwick
