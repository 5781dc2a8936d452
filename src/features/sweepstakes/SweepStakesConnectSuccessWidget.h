#pragma once

#include "features/sweepstakes/SweepStakesShared.h"

namespace tarnwick {

class SweepStakesConnectSuccessWidgetModel : public sweepstakes::SweepStakesTextsModel {
public:
    SweepStakesConnectSuccessWidgetModel();

    /// "Sunday, January 3rd 2027.": the UTC date of a server time in seconds.
    static std::string RewardDate(std::int64_t rewardTime);
};

/// The player is in this week's draw: the date of the results and the time until the draw closes, which then asks
/// for the status, lets it open the next popup and closes this one.
class SweepStakesConnectSuccessWidget : public sweepstakes::SweepStakesContentWidget {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    SweepStakesConnectSuccessWidget() : SweepStakesContentWidget("SweepStakesConnectSuccessWidget") {}

    void OnViewUpdate() override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;
    void ClosingParent() override { sweepstakes::ReportAction("sweepstakes", "close"); }

    void OnContactSupportButtonClicked();
    void InfoButtonClicked();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    sweepstakes::Countdown countdown{sweepstakes::Countdown::Until::DrawEnd};
};

} // namespace tarnwick
