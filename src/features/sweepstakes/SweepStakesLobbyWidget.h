#pragma once

#include "features/sweepstakes/SweepStakesShared.h"

namespace tarnwick {

class SweepStakesLobbyWidgetModel : public velisto::TWWidgetModel {};

/// The main lobby's button into the weekly sweepstakes: its badge runs while the player may enter, and a tap opens
/// whatever the player's status calls for. All the state is the user-data manager's.
class SweepStakesLobbyWidget : public sweepstakes::SweepStakesContentWidget {
public:
    SweepStakesLobbyWidget() : SweepStakesContentWidget("SweepStakesLobbyWidget") {}

    void OnViewUpdate() override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    void OnLobbyButtonClicked();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void RequestWinners();
    static void ShowResult();

    Weak<velisto::VLSDrawable> weeklyAnimation;
    bool animationStopped = false;
    bool awaitingWinners = false;
};

} // namespace tarnwick
