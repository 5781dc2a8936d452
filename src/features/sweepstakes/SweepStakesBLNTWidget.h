#pragma once

#include "features/sweepstakes/SweepStakesShared.h"

namespace tarnwick {

class SweepStakesBLNTWidgetModel : public sweepstakes::SweepStakesTextsModel {
public:
    SweepStakesBLNTWidgetModel();

    void OnModelLoad() override { sweepstakes::ReportAction("sweepstakes_results", "better_luck_next_time"); }
};

/// Last week's draw went to someone else: the winner's name and picture and, while next week's draw is open, the
/// time left to enter it and a way back to the form. Each showing forgets the player's finished entry on the server.
class SweepStakesBLNTWidget : public sweepstakes::SweepStakesContentWidget {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    SweepStakesBLNTWidget();

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    void OnEnterAgainButtonClicked();
    void OnContactSupportButtonClicked();
    void OnTermsAndConditionButtonClicked();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::VLSDrawable* AddWinnerPicture(const velisto::LayoutEntry& entry);

    sweepstakes::Countdown countdown{sweepstakes::Countdown::Until::DrawEnd};
    std::string winnerName;
};

} // namespace tarnwick
