/*
 * Drives the tournament's place in the HUD by polling the tournament manager. At every 60th update
 * OnViewUpdate either resets the place's state, while a machine or the gold parlor is active, or
 * calls ShowTimer once the lobby's animation is complete, which turns the manager's status into
 * what the place shows. Between refreshes isTournamentShown remembers whether the tournament holds
 * the place, toggleStartTime marks the running interval with 0 for none, and isStatusChanged stays
 * set until a phase has acted on the change. The countdown bubble calls back into the same object
 * as its delegate.
 */
#include "features/leaderboards/DueloraWidget.h"

#include "casino/CasinoAccess.h"
#include "engine/base/Clock.h"
#include "features/leaderboards/DueloraDataVO.h"
#include "features/leaderboards/LeaderboardRows.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/TWTimeUtils.h"
#include "lobby/hud/TWGenericHud.h"
#include "store/screens/TWCartButtonController.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWWidgetsManager.h"

using velisto::LayoutEntry;
using velisto::VLSBasicObject;
using velisto::VLSDrawable;
using namespace whitelabel;

namespace tarnwick {
namespace {

constexpr int kDueloraFramesPerRefresh = 60;
constexpr std::int64_t kDefaultToggleSeconds = 5;
/// The place alternates again this long after the start.
constexpr std::int64_t kHoldAfterStart = -10;

std::int64_t ClockNow() { return static_cast<std::int64_t>(engine::Clock::Seconds()); }

} // namespace

velisto::Owned<velisto::TWWidgetView> DueloraWidget::Create() {
    auto model = std::make_unique<DueloraWidgetModel>();
    model->AddLayout("DueloraWidget_layout_widget");
    auto view = velisto::MakeOwned<DueloraWidget>();
    view->LoadFontConfig("DueloraWidgetFontConfig.json");
    view->initWithModel(std::move(model));
    velisto::TWWidgetsManager::Register<TWCartButtonController>(view.get(), "DueloraWidgetController", true);
    return view;
}

DueloraWidget::DueloraWidget() : TWWidgetView("DueloraWidget") {
    const DueloraDataVO* row = TWGame::GetTournamentManager() ? whitelabel::Tournaments().getDueloraDataVO() : nullptr;
    toggleInterval = row ? row->toggleTimeInterval : kDefaultToggleSeconds;
}

VLSDrawable* DueloraWidget::CreateEntry(const LayoutEntry& entry) {
    return Build(entry, {
                            {"Label", "Timer", AsLabel().Into(timerLabel)},
                            {"Animation", "*", AsSprite()},
                            {"Button", "Duelora", AsButton({this, &DueloraWidget::TournamentClicked})},
                        });
}

void DueloraWidget::OnInitcompleted() {
    inProgressText = GetLayoutObjectByName<VLSBasicObject>("InProgressText");
    liveSlotsTournamentText = GetLayoutObjectByName<VLSBasicObject>("LiveSlotsTournamentText");
    startsIn = GetLayoutObjectByName<VLSBasicObject>("StartsIn");
    timerRedGlow = GetLayoutObjectByName<VLSBasicObject>("TimerRedGlow");
    timerBlueGlow = GetLayoutObjectByName<VLSBasicObject>("TimerBlueGlow");
    SetTimerVisibility(false);
}

void DueloraWidget::SetTimerVisibility(bool show) {
    // These three are hidden whichever way show goes, so a caller that wants one of them must turn
    // it on after this call, as the reveal and running phases do.
    for (VLSBasicObject* object : {liveSlotsTournamentText.Get(), inProgressText.Get(), timerRedGlow.Get()}) {
        if (object) object->SetVisible(false);
    }
    for (VLSBasicObject* object : {startsIn.Get(), timerBlueGlow.Get()}) {
        if (object) object->SetVisible(show);
    }
    if (!show && timerLabel) timerLabel->SetText("");
}

// The notice's own clock runs every frame, also while the refreshes are skipped.
void DueloraWidget::OnViewUpdate() {
    retiredBubble.reset();
    // Once is enough: a view whose touch is off passes no touch on to its buttons.
    if (!GetVisibility() && touchEnabled) DisableTouch();
    if (--refreshCountdown <= 0) {
        refreshCountdown = kDueloraFramesPerRefresh;
        TWGameDelegate& game = GameDelegate();
        if (game.getActiveMachine() || game.getIsGoldParlorActive()) {
            // Repeated at every refresh inside a machine, so the first refresh back in the lobby
            // starts with nothing shown and no interval running.
            RemovedMessageBubble();
            isTournamentShown = false;
            toggleStartTime = 0;
        } else if (game.getIsMainLobbyAnimationComplete()) {
            ShowTimer();
        }
    }
    // A notice given 180 updates is hidden by the 180th update after it; one given 0 or less goes
    // at the next.
    if (isMessageBoxTimerOn && --messageBoxFrames <= 0) {
        isMessageBoxTimerOn = false;
        if (TWGenericHud* hud = GenericHud()) hud->HideHudMessageBox();
    }
}

void DueloraWidget::ShowPlace(bool withAlert) {
    // The HUD is told only at a change, so a phase may call this at every refresh without
    // repeating the alert.
    if (isTournamentShown) return;
    if (TWGenericHud* hud = GenericHud()) hud->ToggleCartAndDuelora(true, withAlert);
    isTournamentShown = true;
}

void DueloraWidget::HidePlace() {
    if (!isTournamentShown) return;
    if (TWGenericHud* hud = GenericHud()) hud->ToggleCartAndDuelora(false, false);
    isTournamentShown = false;
}

void DueloraWidget::TakeStatusChange(bool showTimer) {
    // Acts once for each change. The waiting and reveal phases leave the flag set, so a change
    // first seen there is still pending when a toggle phase follows.
    if (!isStatusChanged) return;
    SetTimerVisibility(showTimer);
    isStatusChanged = false;
    if (TWGenericHud* hud = GenericHud()) hud->HideHudMessageBox();
}

void DueloraWidget::ShowTimer() {
    TournamentManager& tournaments = whitelabel::Tournaments();
    const int status = tournaments.getCurrentTournamentStatus();
    if (status != lastStatus) {
        lastStatus = status;
        isStatusChanged = true;
    }
    // Until the about-to-start flag is set, the second window and the fixed timer hold the place for one interval.
    if ((lastStatus == DUELORA_STATUS_SECOND_TOGGLE || lastStatus == DUELORA_STATUS_FIXED_TIMER) &&
        !tournaments.getIsDueloraAboutToStart()) {
        // lastStatus now differs from the manager's status, so the refresh after the flag is set
        // counts as a change: the real phase then runs TakeStatusChange, which hides the message
        // box opened during the hold.
        lastStatus = DUELORA_STATUS_TOGGLE_START;
        if (GetRemainingTime() <= 0) {
            tournaments.setIsDueloraAboutToStart(true);
            toggleStartTime = 0;
        }
    }
    const std::int64_t toStart = tournaments.getDueloraStartTime();
    TWGenericHud* hud = GenericHud();
    switch (lastStatus) {
    case DUELORA_STATUS_NONE:
    case DUELORA_STATUS_WAITING:
        HidePlace();
        toggleStartTime = 0;
        break;
    case DUELORA_STATUS_REVEAL:
        // The reveal sets up once; with the place already held, its title and alert are not
        // repeated.
        if (isTournamentShown) break;
        SetTimerVisibility(false);
        if (liveSlotsTournamentText) liveSlotsTournamentText->SetVisible(true);
        ShowPlace(true);
        toggleStartTime = 0;
        break;
    case DUELORA_STATUS_FIRST_TOGGLE:
    case DUELORA_STATUS_SECOND_TOGGLE:
        TakeStatusChange(true);
        ToggleCartAndTournament();
        break;
    case DUELORA_STATUS_TOGGLE_START:
        ShowPlace(false);
        if (!isStatusChanged) break;
        SetTimerVisibility(true);
        isStatusChanged = false;
        if (hud) hud->ShowHudMessageBox(PopupText("HudMessageBubbleText"));
        break;
    case DUELORA_STATUS_FIXED_TIMER:
    case DUELORA_STATUS_LAST_SECONDS:
        TakeStatusChange(true);
        ShowPlace(false);
        if (lastStatus == DUELORA_STATUS_LAST_SECONDS) {
            // ShowCountdownBubble sets the flag only when a bubble was made, so a failed attempt
            // is tried again at the next refresh. It has to come after TakeStatusChange, which
            // would otherwise hide the red glow and bring back the blue one.
            if (!isCountdownBubbleShown) ShowCountdownBubble();
            toggleStartTime = 0;
        }
        break;
    case DUELORA_STATUS_RUNNING_IN_MACHINE:
    case DUELORA_STATUS_RUNNING:
        TakeStatusChange(false);
        if (inProgressText) inProgressText->SetVisible(true);
        // Times after the start are negative: at -9 the place stays as it is, from -10 on it
        // alternates. The first pass after a countdown gives the place to the cart and restarts
        // the interval, so with 5 seconds the tournament returns about 5 seconds later.
        if (toStart <= kHoldAfterStart) {
            if (isCountdownBubbleShown) {
                if (hud) hud->ToggleCartAndDuelora(false, false);
                isTournamentShown = false;
                isCountdownBubbleShown = false;
                toggleStartTime = 0;
            }
            ToggleCartAndTournament();
        }
        break;
    default: break;
    }
    if (toStart == 0 && timerLabel) timerLabel->SetText("00:00:00");
    // A time below zero leaves the label as it is, and the reveal shows its title instead of a
    // time.
    if (toStart >= 1 && lastStatus != DUELORA_STATUS_REVEAL && timerLabel) {
        timerLabel->SetText(TWTimeUtils::FormatTimeToHMS(toStart));
    }
    if (MessageBubbleWidget* bubble = countdownBubble.Get()) bubble->Update();
}

// The bubble counts its own seconds, with a sound for each of the last three.
void DueloraWidget::ShowCountdownBubble() {
    const DueloraDataVO* row = whitelabel::Tournaments().getDueloraDataVO();
    MessageBubbleParameters bubble;
    bubble.type = "BoxBubbleType2";
    bubble.arrow = "Arrow_Top_Center";
    bubble.messages = {PopupText("Message")};
    // Seconds turned into updates at 60 a second: 10 seconds to the start make 600 ticks.
    bubble.ticks = static_cast<long>(whitelabel::Tournaments().getDueloraStartTime() * 60);
    bubble.countdownMode = true;
    bubble.delegate = this;
    bubble.countdownThreshold = row ? static_cast<long>(row->countDownStartTime) : 3;
    bubble.hold = row ? static_cast<long>(row->timeToShowToolTip) : 0;
    bubble.sounds = {"Go.mp3", "Countdown.mp3", "Countdown.mp3", "Countdown.mp3"};
    // Widgets lie on whole pixels.
    const int halfHeight = height / 2;
    velisto::Owned<MessageBubbleWidget> made = MessageBubbleWidget::ShowMessageBubble(
        std::move(bubble), {GetCenterX(), GetCenterY()}, {0, static_cast<float>(-halfHeight)});
    if (!made) return;
    // The weak reference is taken before ownership moves to the HUD, since made is empty
    // afterwards.
    countdownBubble = made.get();
    if (TWGenericHud* hud = GenericHud()) {
        MessageBubbleWidget* shown = hud->addDisplayChild(std::move(made));
        hud->AddToInteractiveList(shown);
    }
    if (timerBlueGlow) timerBlueGlow->SetVisible(false);
    if (timerRedGlow) timerRedGlow->SetVisible(true);
    isCountdownBubbleShown = true;
}

std::int64_t DueloraWidget::GetRemainingTime() {
    // 0 means that no interval runs, so even this query starts one. With an interval of 5 begun at
    // 100, the result is 2 at 103 and 0 at 105; later it goes negative.
    if (toggleStartTime == 0) toggleStartTime = ClockNow();
    return toggleInterval + toggleStartTime - ClockNow();
}

void DueloraWidget::ToggleCartAndTournament() {
    if (GetRemainingTime() >= 1) return;
    isTournamentShown = !isTournamentShown;
    if (TWGenericHud* hud = GenericHud()) hud->ToggleCartAndDuelora(isTournamentShown, false);
    // The next interval begins only at the flip, so each side keeps the place for a whole one.
    toggleStartTime = ClockNow();
}

void DueloraWidget::TournamentClicked() {
    // Asks the manager rather than lastStatus, which may hold the toggle-start phase in place of
    // the real one. A tap in a phase not listed does nothing.
    switch (whitelabel::Tournaments().getCurrentTournamentStatus()) {
    case DUELORA_STATUS_SECOND_TOGGLE:
    case DUELORA_STATUS_FIXED_TIMER:
    case DUELORA_STATUS_LAST_SECONDS:
    case DUELORA_STATUS_RUNNING: GameDelegate().HandleHudButtons("Duelora"); return;
    default: return;
    }
}

// Reached from the countdown bubble, which has this widget as its delegate; it loads the machine
// without a look at the phase.
void DueloraWidget::ButtonClicked() { whitelabel::Tournaments().LoadTournamentMachine(); }

void DueloraWidget::RemovedMessageBubble() {
    // Runs from the refresh in a machine as well as from the bubble, so it must cope with no
    // bubble at all.
    MessageBubbleWidget* bubble = countdownBubble.Get();
    TWGenericHud* hud = GenericHud();
    if (hud && bubble) {
        hud->RemoveInteractiveList(bubble);
        // A tap on the background closes the bubble and then reaches its button, in the same touch: it goes at the
        // next update, or the button's tap would be lost with it.
        retiredBubble = hud->removeDisplayChild(bubble);
    }
    countdownBubble = nullptr;
    // With the flag cleared, a refresh that still finds the last seconds opens a new bubble.
    isCountdownBubbleShown = false;
}

void DueloraWidget::ShowNextTournamentMessageBubble(const std::string& text, long updates) {
    if (!TWPopupManager::GetInstance()->PollIdleStatus()) return;
    if (TWGenericHud* hud = GenericHud()) hud->ShowHudMessageBox(text);
    isMessageBoxTimerOn = true;
    messageBoxFrames = updates;
}

} // namespace tarnwick
