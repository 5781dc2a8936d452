#pragma once

#include "store/screens/ITWCartButtonView.h"
#include "ui/widgets/TWWidgetView.h"

#include <memory>
#include <string>

namespace tarnwick {

class TWButton;

/// The HUD's cart button in two halves, buy and sale, while a sale is on; a single buy-coins button otherwise.
class SplitCartButtonView : public velisto::TWWidgetView, public ITWCartButtonView {
public:
    static constexpr const char* kControllerName = "SplitCartButtonController";

    explicit SplitCartButtonView(std::string widgetId) : TWWidgetView(std::move(widgetId)) {}

    /// The view on the model that the delegate builds for the id, with its registered controller.
    static velisto::Owned<velisto::TWWidgetView> Create(const std::string& id,
                                                        std::unique_ptr<velisto::TWWidgetModel> model);

    void OnViewLoad() override;
    void OnViewUnload() override;
    void OnViewUpdate() override { EnableSale(IsSaleActive()); }

    void TriggerCartView(const std::string& buttonName) override;
    std::map<std::string, bool> GetNativeSaleStatus() override;

    void EnableSale(bool on);
    /// False while the HUD holds the sale back.
    bool IsSaleActive() const;
    void BuyButtonPressed();
    void SaleButtonPressed();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    Weak<TWButton> buyButton;
    Weak<TWButton> buyCoinsButton;
    Weak<TWButton> saleButton;
    std::map<std::string, bool> nativeSaleStatus;
};

} // namespace tarnwick
