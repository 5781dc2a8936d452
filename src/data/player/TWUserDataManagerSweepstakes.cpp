// The weekly sweepstakes: the player's entry, the result and the earlier winners.

#include "core/TWGame.h"
#include "data/player/PlayerRequests.h"
#include "data/player/TWUserDataManager.h"
#include "services/analytics/PlayerReports.h"

namespace tarnwick {

using namespace requests;

namespace {

constexpr const char* kStatusTag = "SweepStakes";
constexpr const char* kWinnersTag = "SweepStakesLeaderboard";
// The one entryState that leads to the sign-up popup; any other number counts as signed up.
constexpr int kNotSignedUp = 1;

void ShowResult(bool won) { TWGame::GetInstance()->LoadPopup(won ? "SweepStakesWinPopup" : "SweepStakesBLNTPopup"); }

} // namespace

// One server method both reads the status and signs the player up, told apart by the third
// parameter: a null signUp sends "{}" and "false", a dictionary sends its JSON and "true".
void TWUserDataManager::RequestSweepstakesStatus(EngineDictionary* signUp, Callback onSuccess, Callback onFailure) {
    CallSigned("User.getSweeptakesStatus",
               {blobId, signUp ? Json(signUp) : "{}", signUp ? "true" : "false", Platform(), GameVersion()},
               std::move(onSuccess), std::move(onFailure));
}

void TWUserDataManager::StoreSweepstakesStatus(const EngineDictionary* data) {
    // A reply without data keeps the whole earlier status instead of resetting it.
    if (!data) return;
    sweepstakes.cooldownEndTime = tree::Int64(data, "rewardTime");
    sweepstakes.drawEndTime = tree::Int64(data, "remainingTime");
    sweepstakes.entryState = tree::Int(data, "isEnabled");
    sweepstakes.inCooldown = tree::Bool(data, "cooldownTimeEnabled");
    sweepstakes.resultDue = tree::Bool(data, "isPopupShown");
    sweepstakes.won = tree::Bool(data, "isWinner");
    sweepstakes.rewardHistory = tree::Int(data, "isRewardHistoryEnabled");
    sweepstakes.nextWeekOpen = tree::Bool(data, "isSweepstakesNextWeekEnabled");
    // The last known winner stays when the reply names none.
    if (const EngineDictionary* winner = tree::Dictionary(data, "winnerInfo")) {
        sweepstakes.winnerName = tree::Text(winner, "Name");
        sweepstakes.winnerId = tree::Text(winner, "userId");
    }
}

void TWUserDataManager::GetSweepStakeStatus(const std::string& firstName, const std::string& lastName,
                                            const std::string& email, bool signUp, Delegate* delegate,
                                            bool showSpinner) {
    AddUIRefreshDelegate(kStatusTag, delegate);
    if (showSpinner) ShowSpinner(kStatusTag);
    // Without signUp the names and the email are ignored, and the request only reads the status.
    EngineDictionary* entry =
        signUp ? tree::MakeDictionary({{"firstName", firstName}, {"lastName", lastName}, {"email", email}}) : nullptr;
    RequestSweepstakesStatus(entry, {this, &TWUserDataManager::GetSweepStakesStatusSuccess},
                             ForwardOutcome(kStatusTag, false));
}

void TWUserDataManager::GetSweepStakesStatusSuccess(EngineDictionary* reply) {
    sweepstakes.message = tree::Text(reply, "message");
    // The status is stored before FinishRequest, so that a delegate told of the answer already
    // finds the new values.
    StoreSweepstakesStatus(tree::Dictionary(reply, "data"));
    FinishRequest(kStatusTag, true);
}

void TWUserDataManager::CheckAndShowSweepStakeWinner() {
    // This check runs without a tag, a spinner or a delegate, and its failure callback is empty,
    // so a failed request brings up no popup.
    RequestSweepstakesStatus(nullptr, {this, &TWUserDataManager::CheckAndShowSweepStakeWinnerSuccess}, {});
}

void TWUserDataManager::CheckAndShowSweepStakeWinnerSuccess(EngineDictionary* reply) {
    StoreSweepstakesStatus(tree::Dictionary(reply, "data"));
    if (!sweepstakes.resultDue) return;
    ReportGUI("sweepstakes", "sweepstakes_popup", "trigger");
    ShowResult(sweepstakes.won);
}

int TWUserDataManager::UpdateSweepStakeStatus() {
    // The first match wins: a cooldown hides a due result, and a due result hides next week's
    // entry. When none of the three holds, no popup is loaded.
    if (sweepstakes.inCooldown) {
        TWGame::GetInstance()->LoadPopup("SweepStakesCooldownPopup");
    } else if (sweepstakes.resultDue) {
        ShowResult(sweepstakes.won);
    } else if (sweepstakes.nextWeekOpen) {
        const bool signedUp = sweepstakes.entryState != kNotSignedUp;
        TWGame::GetInstance()->LoadPopup(signedUp ? "SweepStakesConnectSuccessPopup" : "SweepStakesConnectPopup", true);
    }
    return 0;
}

void TWUserDataManager::DeleteSweepStakesInfo() {
    // Both outcomes fetch the status again, without a spinner, so the stored status follows the
    // server even when the deletion is answered with a failure.
    const Callback fetchStatus(this, [this] { GetSweepStakeStatus("", "", "", false, nullptr, false); });
    CallSigned("User.deleteSweeptakesInfo", {Json(tree::MakeDictionary({{"userId", blobId}}))}, fetchStatus,
               fetchStatus);
}

void TWUserDataManager::GetSweepStakesWinners(Delegate* delegate) {
    AddUIRefreshDelegate(kWinnersTag, delegate);
    // The stored list serves until the draw ends: with a drawEndTime of 1000, a call at 999 is
    // answered from it and one at 1000 asks the server. From then on each call asks again, until a
    // status reply moves drawEndTime on. The delegate must be added before this, since the stored
    // list is announced at once.
    if (sweepstakes.winners && sweepstakes.drawEndTime > GetCurrentServerTime()) {
        TriggerUIRefreshDelegate(kWinnersTag, true, nullptr);
        return;
    }
    ShowSpinner(kWinnersTag);
    CallSigned("User.getRewardHistory", {}, {this, &TWUserDataManager::GetSweepStakesWinnersSuccess},
               ForwardOutcome(kWinnersTag, false));
}

void TWUserDataManager::GetSweepStakesWinnersSuccess(EngineDictionary* reply) {
    sweepstakes.winners = tree::Array(reply, "data");
    FinishRequest(kWinnersTag, true);
}

} // namespace tarnwick
