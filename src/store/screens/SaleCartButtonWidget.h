#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {

/// Opens the active sale, or else the purchase cart.
class SaleCartButtonWidget : public TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

    void TriggerCartView(const std::string& source);
};

} // namespace velisto
