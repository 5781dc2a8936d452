/*
 * Leads a tap on the lobby button to a popup in up to three steps: the status when the draw's end
 * has passed, then the winners, then the screen for the result. OnLobbyButtonClicked enters at the
 * step the stored status calls for, and UpdateUIAfterFetchingData carries on from the answers.
 * Both requests are answered through that one method, so awaitingWinners records which of them is
 * under way. Apart from taps, OnViewUpdate keeps the badge's animation in line with the same
 * status.
 */
#include "features/sweepstakes/SweepStakesLobbyWidget.h"

#include "casino/CasinoAccess.h"
#include "engine/base/Log.h"

namespace tarnwick {

using velisto::LayoutEntry;
using velisto::VLSDrawable;
using whitelabel::PlayerService;

namespace {

constexpr int kMaySignUp = 1;
constexpr int kSignedUp = 0;

} // namespace

VLSDrawable* SweepStakesLobbyWidget::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("Button", "SweepStakesBtn"))
        return AddButton(entry, {this, &SweepStakesLobbyWidget::OnLobbyButtonClicked});
    if (entry.type == "Animation") return AddSprite(entry);
    return nullptr;
}

void SweepStakesLobbyWidget::OnLobbyButtonClicked() {
    engine::Log("On lobby button clicked");
    sweepstakes::ReportAction("sweepstakes", "click");
    TWUserDataManager& status = PlayerService();
    // The stored value is an end time: with end 1000 and server time 1000 the difference is 0,
    // which already counts as over.
    if (status.GetSweepStakesRemainingTime() - status.GetCurrentServerTime() <= 0) {
        awaitingWinners = false;
        RequestStatus(true);
    } else if (status.GetIsSweepstakesNextWeekEnabled()) {
        status.UpdateSweepStakeStatus();
    } else if (!status.GetIsSweepStakesPopupShown()) {
        RequestWinners();
    } else {
        ShowResult();
    }
}

void SweepStakesLobbyWidget::UpdateUIAfterFetchingData(const std::string&, bool success, EngineDictionary*) {
    // A failure leaves awaitingWinners as it was; the next tap that sends a request from here sets
    // it afresh.
    if (!success) return;
    TWUserDataManager& status = PlayerService();
    if (!awaitingWinners) {
        status.GetIsSweepstakesNextWeekEnabled() ? static_cast<void>(status.UpdateSweepStakeStatus())
                                                 : RequestWinners();
        return;
    }
    awaitingWinners = false;
    if (status.GetIsSweepStakesPopupShown()) return ShowResult();
    sweepstakes::ReportAction("sweepstakes_previous_winners", "click");
    TWGame::GetInstance()->LoadPopup(sweepstakes::kLeaderboardPopup, true);
}

void SweepStakesLobbyWidget::RequestWinners() {
    // Set before the call, so that even an answer arriving within it is taken as the winners'.
    awaitingWinners = true;
    PlayerService().GetSweepStakesWinners(this);
}

void SweepStakesLobbyWidget::ShowResult() {
    TWGame::GetInstance()->LoadPopup(PlayerService().GetIsSweepStakesWinner() ? sweepstakes::kWinPopup
                                                                              : sweepstakes::kBetterLuckPopup);
}

void SweepStakesLobbyWidget::OnViewUpdate() {
    if (!weeklyAnimation) weeklyAnimation = GetLayoutObjectByName("WeeklyAnimation");
    if (!weeklyAnimation) return;
    const TWUserDataManager& status = PlayerService();
    const int entryState = status.GetIsSweepStakesEnabledConnectSuccess();
    if (entryState == kSignedUp && !animationStopped) {
        weeklyAnimation->SetAnimated(false);
        animationStopped = true;
    } else if (entryState == kMaySignUp && animationStopped) {
        weeklyAnimation->SetAnimated(true);
        animationStopped = false;
    }
    // Checked last so that a cooldown wins: the animation ends the update stopped, even for a
    // player who may sign up.
    if (status.GetIsSweepStakesCooldownEnabled()) {
        weeklyAnimation->SetAnimated(false);
        animationStopped = true;
    }
}

} // namespace tarnwick
