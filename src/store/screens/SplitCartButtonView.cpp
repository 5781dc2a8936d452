/*
 * Shows one of two button sets by asking IsSaleActive on each update, and passes presses to the
 * cart controller that Create registers with the view. TriggerCartView reaches the same handlers
 * by button name, and GetNativeSaleStatus gives the same choice as a map. Without a controller a
 * press does nothing.
 */
#include "store/screens/SplitCartButtonView.h"

#include "casino/CasinoAccess.h"
#include "lobby/hud/TWGenericHud.h"
#include "store/sales/TWSalesManager.h"
#include "store/screens/TWCartButtonController.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {

using velisto::LayoutEntry;

velisto::Owned<velisto::TWWidgetView> SplitCartButtonView::Create(const std::string& id,
                                                                  std::unique_ptr<velisto::TWWidgetModel> model) {
    if (!model) return nullptr;
    auto view = velisto::MakeWidget<SplitCartButtonView>(std::move(model), id);
    // The press handlers fetch this controller by its type, so it has to be registered before they
    // can open anything.
    velisto::TWWidgetsManager::Register<TWCartButtonController>(view.get(), kControllerName, true);
    return view;
}

velisto::VLSDrawable* SplitCartButtonView::CreateEntry(const LayoutEntry& entry) {
    // The two halves start hidden and the buy-coins button shown, which is the state without a
    // sale, until the first update. BuyButton and BuyCoinsButton share one handler.
    Build(
        entry,
        {
            {"Button", "BuyButton", AsButton({this, &SplitCartButtonView::BuyButtonPressed}).Hidden().Into(buyButton)},
            {"Button", "SaleButton",
             AsButton({this, &SplitCartButtonView::SaleButtonPressed}).Hidden().Into(saleButton)},
            {"Button", "BuyCoinsButton", AsButton({this, &SplitCartButtonView::BuyButtonPressed}).Into(buyCoinsButton)},
        });
    return nullptr;
}

void SplitCartButtonView::OnViewLoad() {
    // Matches the visibility that CreateEntry gives the buttons.
    nativeSaleStatus = {{"BuyButton", false}, {"BuyCoinsButton", true}, {"SaleButton", false}};
}

void SplitCartButtonView::OnViewUnload() { nativeSaleStatus.clear(); }

bool SplitCartButtonView::IsSaleActive() const {
    const TWGenericHud* hud = whitelabel::GenericHud();
    // A pause hides even a running sale; without a HUD there is no pause to respect.
    if (hud && hud->getIsSaleFromHUDPaused()) return false;
    TWSalesManager* sales = TWSalesManager::GetInstance();
    // A cart sale counts by its type alone, even when no sale is active.
    return sales->GetActiveSale() || !sales->getSaleCartType().empty();
}

void SplitCartButtonView::EnableSale(bool on) {
    // One flag drives all three, so the halves and the single button swap together. Each is tested
    // because it may not have been built.
    if (buyCoinsButton) buyCoinsButton->SetVisible(!on);
    if (buyButton) buyButton->SetVisible(on);
    if (saleButton) saleButton->SetVisible(on);
}

std::map<std::string, bool> SplitCartButtonView::GetNativeSaleStatus() {
    // Asked afresh, so the answer does not depend on when the view was last updated.
    const bool sale = IsSaleActive();
    nativeSaleStatus["BuyButton"] = sale;
    nativeSaleStatus["SaleButton"] = sale;
    nativeSaleStatus["BuyCoinsButton"] = !sale;
    return nativeSaleStatus;
}

void SplitCartButtonView::BuyButtonPressed() {
    if (auto* cart = GetController<TWCartButtonController>()) cart->OpenPurchaseCart();
}

void SplitCartButtonView::SaleButtonPressed() {
    auto* cart = GetController<TWCartButtonController>();
    if (!cart) return;
    // False means that neither an offer nor a sale came up, so the press still leads to the cart.
    if (!cart->OpenSaleWithoutPurchaseCart()) return cart->OpenPurchaseCart();
    TWSalesManager* sales = TWSalesManager::GetInstance();
    // The purchase cart follows the sale, unless something else waits its turn already.
    if (!sales->getSaleCartType().empty() && !sales->HasQueuedSales())
        sales->QueueSale(TWSalesManager::kPurchaseCartEntry);
}

void SplitCartButtonView::TriggerCartView(const std::string& buttonName) {
    // "Buy" is looked for first, so a name with both words counts as a buy. "BuyCoinsButton" opens
    // the cart, "SaleButton" takes the sale path, and a name with neither does nothing.
    if (buttonName.find("Buy") != std::string::npos) return BuyButtonPressed();
    if (buttonName.find("Sale") != std::string::npos) SaleButtonPressed();
}

} // namespace tarnwick
