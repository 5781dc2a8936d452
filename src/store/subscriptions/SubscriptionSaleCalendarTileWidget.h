#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {
class TWBMFontLabel;
}

namespace tarnwick {

/// One day of the subscription calendar: ticked when collected, plain when missed, today's amount and a playing tick
/// while today's reward is due, the day's amount for the days to come, and a lock over the days beyond a trial.
class SubscriptionSaleCalendarTileWidget : public velisto::TWWidgetView {
public:
    static constexpr int kAmountShownUpdates = 40;

    SubscriptionSaleCalendarTileWidget(std::string widgetName, int day);

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    float GetWidth() const { return 0; }
    float GetHeight() const { return 0; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    int tileDay;
    int currentDay;
    int trialDays;
    int amountHideCountdown = kAmountShownUpdates;
    bool isCollected = false;
    Weak<velisto::VLSBasicObject> tickAnimation;
    Weak<velisto::TWBMFontLabel> amountLabel;
};

} // namespace tarnwick
