#pragma once

#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

class EngineDictionary;

namespace tarnwick {

/// Which notice the failure popup gives: "1" an interrupted subscription, "0" a failed payment.
class SubscriptionSaleFailureModel : public velisto::TWWidgetModel {
public:
    std::string messageKind = "0";
};

/// The content of "SubscriptionSaleFailurePopup": an interrupted subscription (okay, contact support) or a failed
/// payment (buy again).
class SubscriptionSaleFailureWidget : public velisto::TWWidgetView, public velisto::TWWidgetViewParentWrapper {
public:
    static constexpr const char* kPopupName = "SubscriptionSaleFailurePopup";

    /// The widget for these parameters ({"showInterupt": "1"} for an interruption); null gives a failed payment.
    static velisto::Owned<velisto::TWWidgetView> Create(const EngineDictionary* parameters);

    SubscriptionSaleFailureWidget() : TWWidgetView("SubscriptionSaleFailureWidget") {}

    void OnInitcompleted() override;
    void ClosingParent() override;
    void OnOkayButtonClicked();
    void OnContactSupportButtonClicked();
    void OnPurchaseButtonClicked();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    const std::string& Kind() const;
    void TrackAction(const std::string& screen, const std::string& action) const;
    void TrackInterruption(const std::string& action) const;
};

} // namespace tarnwick
