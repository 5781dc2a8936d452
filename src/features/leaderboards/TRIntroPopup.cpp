/*
 * Plays the intro animation that fits the tournament's phase and holds the shared tournament view
 * back until it has finished. LoadContent picks the animation, AnimationCompleted enables the
 * buttons and sets a flag, and Update passes that flag to ReEvaluate, so the animation and the
 * refresh do not fight over the same objects. Closing leaves a mark that UnloadContent turns into
 * the message bubble.
 */
#include "features/leaderboards/TRIntroPopup.h"

#include "casino/CasinoAccess.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/popups/TWPopupManager.h"

using namespace whitelabel;

namespace tarnwick {
namespace {

constexpr char kIntroClose[] = "AnnouncementPopup";
constexpr char kExitSurfacing[] = "ExitSurfacing";

} // namespace

// Set in the constructor because CreateEntry reads the flag as it makes the buttons, which happens
// once the layout loads.
TRIntroPopup::TRIntroPopup(const std::string& fontConfigFile) : TournamentPopupBase(fontConfigFile) {
    disableButtonsWhenMade = true;
}

void TRIntroPopup::LoadContent() {
    velisto::Observe(kIntroClose, this, &TRIntroPopup::ClosePopUp);
    Casino().SetVisibleHTMLViews(false);
    LoadPopupLayout();
    TWPopupScreen::LoadContent();
    BindObjects();
    // Registered before the animation starts, since the buttons stay disabled until this callback
    // has run.
    animationSequence->SetAnimationEndCallback({this, &TRIntroPopup::AnimationCompleted});
    const int status = whitelabel::Tournaments().getCurrentTournamentStatus();
    // The fallback when no branch below matches: no tournament is near or running, and at least
    // one has started before, so there are winners to show.
    const char* animation = "TRIntroPopupAnimationWithShowWinners";
    if (status >= DUELORA_STATUS_SECOND_TOGGLE && status <= DUELORA_STATUS_LAST_SECONDS) {
        SetCaption("LiveTimerText");
        animation = "TRIntroPopupAnimationWithGo";
    } else if (status == DUELORA_STATUS_RUNNING_IN_MACHINE || status == DUELORA_STATUS_RUNNING) {
        SetCaption("LiveTimerText");
        animation = "TRIntroPopupAnimationWithInProgress";
    } else if (BeforeFirstStart()) {
        animation = "TRIntroPopupAnimationWithOutGo";
    }
    animationSequence->PlayAnimationAndInit(animation);
}

// Whichever animation ends, the buttons that it has revealed become usable.
void TRIntroPopup::AnimationCompleted() {
    // Looked up by name because the base class keeps no member for the close button.
    if (auto* close = GetLayoutObjectByName<TWButton>("CloseBtn")) close->SetButtonState(TWButtonStates::Normal);
    for (TWButton* button : {letsGoButton.Get(), previousWinnersButton.Get(), okButton.Get()}) {
        if (button) button->SetButtonState(TWButtonStates::Normal);
    }
    // From the next refresh on, ReEvaluate may change captions, backgrounds and buttons as well as
    // the time.
    isAnimationCompleted = true;
}

// Going through the tournament base's Update would call ReEvaluate(true) during the animation and
// count the shared countdown down twice per call.
void TRIntroPopup::Update(std::int64_t time) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): its own refresh takes the place of the tournament popups'.
    TWPopupScreen::Update(time);
    if (--refreshCountdown > 0) return;
    refreshCountdown = 60;
    ReEvaluate(isAnimationCompleted);
}

// The popup stays until the manager posts the close notification with the standings; ClosePopUp
// then runs through the observer.
void TRIntroPopup::ShowWinnersBtnClick() {
    velisto::Post(kExitSurfacing);
    TWLeaderboardManager& board = *TWGame::GetLeaderboardManager();
    board.setDueloraLBOpenFrom("duelora_announcement");
    board.ShowTournamentLeaderboard();
}

void TRIntroPopup::ClosePopUp() {
    velisto::Post(kExitSurfacing);
    TWPopupScreen::ClosePopUp();
    isBubblePending = true;
}

void TRIntroPopup::UnloadContent() {
    TWPopupManager::GetInstance()->TWPopupClosed();
    Casino().SetVisibleHTMLViews(true);
    TWGame::GetInstance()->setFeatureRevealInProgress(false);
    // The exchange clears the mark as it reads it, so one close gives at most one bubble, and an
    // unload without the mark gives none.
    if (std::exchange(isBubblePending, false)) whitelabel::Tournaments().ShowMessageBubble();
    velisto::StopObserving(kIntroClose, this);
    TWPopupScreen::UnloadContent();
}

} // namespace tarnwick
