#include "store/screens/SaleCartButtonWidget.h"

#include "foundation/NotBuiltYet.h"

namespace velisto {

std::unique_ptr<TWWidgetModel> SaleCartButtonWidgetModel::Create(const std::string&, const std::string&) {
    NOT_BUILT_YET("SaleCartButtonWidgetModel::Create");
    return nullptr;
}

Owned<TWWidgetView> SaleCartButtonWidget::Create(std::unique_ptr<TWWidgetModel>) {
    NOT_BUILT_YET("SaleCartButtonWidget::Create");
    return nullptr;
}

void SaleCartButtonWidget::TriggerCartView(const std::string&) {
    NOT_BUILT_YET("SaleCartButtonWidget::TriggerCartView");
}

} // namespace velisto
