#include "store/screens/SaleCartButtonWidget.h"

#include "foundation/NotBuiltYet.h"
#include "store/screens/TWCartButtonController.h"

namespace velisto {

std::unique_ptr<TWWidgetModel> SaleCartButtonWidgetModel::Create(const std::string&, const std::string&) {
    NOT_BUILT_YET("SaleCartButtonWidgetModel::Create");
    return nullptr;
}

Owned<TWWidgetView> SaleCartButtonWidget::Create(std::unique_ptr<TWWidgetModel>) {
    NOT_BUILT_YET("SaleCartButtonWidget::Create");
    return nullptr;
}

void SaleCartButtonWidget::TriggerCartView(const std::string& /*buttonName*/) {
    // Whichever face was tapped: the running sale if there is one, else the cart.
    auto* cart = GetController<tarnwick::TWCartButtonController>();
    if (cart && !cart->OpenSale()) cart->OpenPurchaseCart();
}

} // namespace velisto
