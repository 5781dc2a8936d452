#pragma once

#include <map>
#include <string>

namespace tarnwick {

/// What the HUD asks of its cart button's view.
class ITWCartButtonView {
public:
    virtual ~ITWCartButtonView() = default;

    /// Native item name to whether it is shown, for the sale items of the button.
    virtual std::map<std::string, bool> GetNativeSaleStatus() = 0;
    /// "Buy" opens the purchase cart, "Sale" the sale; other names do nothing.
    virtual void TriggerCartView(const std::string& name) = 0;
};

} // namespace tarnwick
