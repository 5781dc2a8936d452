#include "store/screens/SaleCartButtonWidget.h"

#include "foundation/NotBuiltYet.h"

namespace velisto {

void SaleCartButtonWidget::TriggerCartView(const std::string&) {
    NOT_BUILT_YET("SaleCartButtonWidget::TriggerCartView");
}

} // namespace velisto
