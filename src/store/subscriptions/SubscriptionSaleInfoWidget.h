#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

/// What a subscription gives, in up to three bubbles above the calendar ("SubscriptionSaleInfoPopup"). It steps
/// aside by itself once a reward falls due, so that the calendar can fly it.
class SubscriptionSaleInfoWidget : public velisto::TWWidgetView,
                                   public velisto::TWWidgetViewParentWrapper,
                                   public TWUserDataUIRefreshDelegate {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    SubscriptionSaleInfoWidget() : TWWidgetView("SubscriptionSaleInfoWidget") {}

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void ClosingParent() override { Report("close"); }
    void UpdateUIAfterFetchingData(const std::string&, bool, EngineDictionary*) override {}
    void OnGotItButton();

    bool getCloseRequested() const { return closeRequested; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void Report(const std::string& action) const;

    bool closeRequested = false;
};

} // namespace tarnwick
