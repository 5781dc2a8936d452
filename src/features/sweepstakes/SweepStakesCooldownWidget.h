#pragma once

#include "features/sweepstakes/SweepStakesShared.h"

namespace tarnwick {

class SweepStakesCooldownWidgetModel : public sweepstakes::SweepStakesTextsModel {
public:
    SweepStakesCooldownWidgetModel();

    void OnModelLoad() override;
};

/// While the player's entry waits for the draw: the time until the results, which then asks for the status, lets it
/// open the next popup and closes this one.
class SweepStakesCooldownWidget : public sweepstakes::SweepStakesContentWidget {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    SweepStakesCooldownWidget() : SweepStakesContentWidget("SweepStakesCooldownWidget") {}

    void OnViewUpdate() override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    void OnContactSupportButtonClicked();
    void InfoButtonClicked();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    sweepstakes::Countdown countdown{sweepstakes::Countdown::Until::CooldownEnd};
};

} // namespace tarnwick
