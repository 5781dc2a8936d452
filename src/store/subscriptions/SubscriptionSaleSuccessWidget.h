#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

/// Thanks the player for a subscription just bought or restored, in the popup "SubscriptionSaleSuccessPopup". Its one
/// button records today on the player service; once that succeeds the popup closes and the calendar, which the
/// player service opens, flies and credits the first day's coins.
class SubscriptionSaleSuccessWidget : public velisto::TWWidgetView,
                                      public velisto::TWWidgetViewParentWrapper,
                                      public TWUserDataUIRefreshDelegate {
public:
    static constexpr const char* kCalendarKey = "Key2";

    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    SubscriptionSaleSuccessWidget();

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void ClosingParent() override { Report("close"); }
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;
    void OnCollectButton();

    /// The top text and the strip text, for a new or a restored subscription.
    static std::pair<std::string, std::string> Texts();

    bool getWaitingForDate() const { return waitingForDate; }
    bool getTextRefreshPending() const { return textRefreshPending; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void Report(const std::string& action) const;

    bool waitingForDate = false;
    bool textRefreshPending = false;
    bool collectTracked = false;
    std::string salePriceLabel;
    std::string saleEventId;
};

} // namespace tarnwick
