#pragma once

#include "ui/widgets/TWWidgetView.h"

#include <memory>

namespace velisto {

/// What the HUD's cart buttons show: whether a sale is on, and its time left.
class SaleCartButtonWidgetModel {
public:
    /// An empty label keeps the one that the layout gives the button.
    static std::unique_ptr<TWWidgetModel> Create(const std::string& layoutName,
                                                 const std::string& saleButtonLabel = {});
};

/// Opens the active sale, or else the purchase cart.
class SaleCartButtonWidget : public TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

    /// On the model that the delegate builds for the button's id, with its controller.
    static Owned<TWWidgetView> Create(std::unique_ptr<TWWidgetModel> model);

    void TriggerCartView(const std::string& source);
};

} // namespace velisto
