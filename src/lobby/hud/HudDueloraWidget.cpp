/*
 * Turns the tournament manager's status number into what a shared HUD place shows, and asks the
 * HUD to swap that place between the cart button and the tournament. OnViewUpdate counts updates
 * down and, when the count runs out, works out the synced time and then lets ShowTimer act on the
 * status. A change of status stays pending until a branch takes it, so a look is applied once
 * while the times are written again at later refreshes. The items are native, addressed by item
 * name and view id.
 */
#include "lobby/hud/HudDueloraWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "display/EngineUtils.h"
#include "display/tween/Tweener.h"
#include "engine/base/Clock.h"
#include "features/leaderboards/DueloraDataVO.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/TWTimeUtils.h"
#include "lobby/hud/HudWidget.h"
#include "lobby/hud/NativeLayout.h"
#include "lobby/hud/NativeUIAccess.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/assets/CustomFontVO.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/PlaySoundEffect.h"

namespace tarnwick {
namespace {

constexpr velisto::SideMenuButtonType kTournamentButton = velisto::SideMenuTournament;
constexpr int kBubbleUpdates = 300;
constexpr int kBubbleDelayUpdates = 30;
constexpr std::int64_t kRedGlowSeconds = 10;
constexpr const char* kZero = "00:00:00";

// False without a tournament manager, so code behind a true result uses the manager without a null
// check of its own.
bool InTournamentMachine() {
    return whitelabel::TournamentsIfAny() && whitelabel::TournamentsIfAny()->getIsTournamentActiveForMachineName();
}

std::int64_t Now() { return static_cast<std::int64_t>(engine::Clock::Seconds()); }

void PlayCartAndDuelora(bool showTournament, bool announce) {
    if (auto* hud = whitelabel::GenericHud()) hud->PlayCartAndDueloraAnimation(showTournament, announce);
}

void HideSideMenuBubble() {
    if (auto* hud = whitelabel::GenericHud()) hud->HideSideMenuMessageBox();
}

bool SideMenuOnScreen() {
    const TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager();
    return sideMenu && sideMenu->GetSideMenuState() != SideMenuStates::SideMenuHidden;
}

void ShowSideMenuBubble(const char* key, bool closeAfter) {
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager())
        sideMenu->ShowSideMenuMessageBubble(kTournamentButton, PopupText(key), kBubbleUpdates, closeAfter);
}

// Holds each timer item that some branch shows, so that look 0 can clear them; a new timer item
// has to be added here too.
const char* const kAllTimers[] = {"tw_timer_big", "tw_timer_big_red_glow", "tw_timer_big_blue_glow", "tw_timer",
                                  "tw_starts_in", "tw_timer_red_glow",     "tw_timer_blue_glow"};

} // namespace

bool HudDueloraWidget::_isOrientationChanged = false;

HudDueloraWidget::HudDueloraWidget() : TWWidgetView("HudDueloraWidget") {
    const DueloraDataVO* data =
        whitelabel::TournamentsIfAny() ? whitelabel::TournamentsIfAny()->getDueloraDataVO() : nullptr;
    if (data) toggleInterval = data->toggleTimeInterval;
}

HudDueloraWidget::~HudDueloraWidget() {
    // A tween may still hold the callback to ShowMessageBubble, so the tweens go before the object
    // does.
    velisto::Tweener::RemoveTweensInAScreen(this);
    NativeUI().UnloadView(ViewId());
}

const std::string& HudDueloraWidget::ViewId() const {
    static const std::string none;
    const auto* model = GetModel<HudDueloraWidgetModel>();
    return model ? model->viewId : none;
}

void HudDueloraWidget::ShowItem(const char* item, bool visible) {
    NativeUI().SetViewItemVisiblity(item, ViewId(), visible);
}

void HudDueloraWidget::SetTime(const char* item, std::int64_t seconds) {
    NativeUI().UpdateNativeHudLabel(item, ViewId(), TWTimeUtils::FormatTimeToHMS(seconds), 1);
}

velisto::VLSDrawable* HudDueloraWidget::CreateCustomObject(const std::string&, const velisto::layoutData& entry, bool) {
    const NativeRect rect = NativeRectInView(entry, height);
    const std::string& viewId = ViewId();
    if (entry.type == "Label") {
        CreateNativeLabel(*this, rect, entry.name, viewId, {.singleLine = 1});
    } else if (entry.type == "Custom") {
        NativeUI().CreateImage(rect.x, rect.y, rect.w, rect.h, entry.name, viewId, false, false, 0);
    } else if (entry.type == "Animation") {
        NativeUI().CreateImage(rect.x, rect.y, rect.w, rect.h, entry.name, viewId, true, true, 4);
    } else if (entry.type == "Button") {
        NativeUI().CreateButton(rect.x, rect.y, rect.w, rect.h, entry.name, viewId, TWNativeUIBridge::kDefaultTapSound);
    }
    return nullptr;
}

void HudDueloraWidget::OnInitcompleted() {
    NativeUI().SetViewVisiblity(ViewId(), false);
    NativeUI().SetViewVisiblity("hud_split_cart_button_widget", true);
    ShowItem("tw_duelora", true);
    SetTimerVisibility(0);
}

// Looks 1 and 2 add their items without hiding those of the other look, so status 7 passes through
// 0 first. Each look also hides the banner and the in-progress item, so a caller that wants one of
// them shows it after this call. Views whose id contains "_portrait" are left as they are.
void HudDueloraWidget::SetTimerVisibility(int look) {
    if (ViewId().find("_portrait") != std::string::npos) return;
    if (look == 0) {
        for (const char* item : kAllTimers) ShowItem(item, false);
    } else if (look == 1) {
        for (const char* item : {"tw_starts_in", "tw_timer_blue_glow", "tw_timer"}) ShowItem(item, true);
    } else if (look == 2) {
        ShowItem("tw_timer_big_blue_glow", true);
        ShowItem("tw_timer_big", true);
        ShowItem("tw_title", false);
    }
    ShowItem("tw_in_progress", false);
    ShowItem("tw_live_slots_tournament", false);
}

void HudDueloraWidget::OnViewUpdate() {
    --refreshCountdown;
    const bool portrait = velisto::EngineUtils::GetInstance()->getIsCurrentAutoRotateLayoutPortrait();
    // The static holds the orientation seen last, not whether it changed. After a turn the place
    // counts as showing the cart, so ShowTimer can ask for the tournament anew.
    if (portrait != _isOrientationChanged) {
        _isOrientationChanged = portrait;
        showingTournament = false;
    }
    if (refreshCountdown != 0) return;
    if (InTournamentMachine() && whitelabel::TournamentsIfAny()->getDueloraSyncTime() >= 0) {
        // The end is the sum of two times: a sum of 1030 at second 1012 leaves 18, and a sum
        // already passed gives 0. ShowBigTimer reads the result, so it is set before ShowTimer
        // runs.
        const std::int64_t remaining = whitelabel::TournamentsIfAny()->getDueloraSyncTime() +
                                       whitelabel::TournamentsIfAny()->getCurrentTimeToSync() - Now();
        syncedRemaining = remaining < 1 ? 0 : remaining;
    }
    ShowTimer();
    refreshCountdown = kRefreshUpdates;
}

// A toggleStartTime of 0 means not begun, and the call that finds it starts the interval. With an
// interval of 5 begun at 100, second 103 leaves 2, and from 105 on the result is 0.
std::int64_t HudDueloraWidget::GetRemainingTime() {
    const std::int64_t now = Now();
    if (toggleStartTime == 0) toggleStartTime = now;
    const std::int64_t left = toggleInterval + toggleStartTime - now;
    return left > 0 ? left : 0;
}

void HudDueloraWidget::ToggleCartAndTournament() {
    if (GetRemainingTime() >= 1) return;
    showingTournament = !showingTournament;
    PlayCartAndDuelora(showingTournament, false);
    toggleStartTime = Now();
}

void HudDueloraWidget::ShowPlace() {
    if (showingTournament) return;
    PlayCartAndDuelora(true, false);
    showingTournament = true;
}

void HudDueloraWidget::HidePlace() {
    if (!showingTournament) return;
    PlayCartAndDuelora(false, false);
    showingTournament = false;
}

// Applies the look once per change of status. In some statuses ShowTimer returns earlier while the
// player is in the tournament machine; the change then stays pending and the look is applied after
// leaving it.
void HudDueloraWidget::TakeChange(int look) {
    if (!statusChanged) return;
    SetTimerVisibility(look);
    statusChanged = false;
}

void HudDueloraWidget::ShowTimer() {
    TournamentManager* tournaments = whitelabel::TournamentsIfAny();
    if (!tournaments) return;
    const int status = tournaments->getCurrentTournamentStatus();
    if (status != lastStatus) {
        lastStatus = status;
        statusChanged = true;
    }
    const bool inMachine = InTournamentMachine();
    // Inside the machine the place goes to the cart, except in status 7, where ShowBigTimer
    // decides.
    if (inMachine && lastStatus != 7) HidePlace();
    const std::int64_t toStart = tournaments->getDueloraStartTime();
    switch (lastStatus) {
    case 0:
    case 9:
        HidePlace();
        ShowItem("tw_timer_big", false);
        // Lets CountDown schedule its bubble again for the next countdown.
        bubbleScheduled = false;
        tournaments->setIsSetSyncTime(false);
        return;
    case 1:
        // The banner is put up once: showingTournament then ends later refreshes here. Timers are
        // cleared first because SetTimerVisibility hides the banner as well.
        if (inMachine || showingTournament) return;
        SetTimerVisibility(0);
        ShowItem("tw_live_slots_tournament", true);
        PlayCartAndDuelora(true, true);
        showingTournament = true;
        // The alternation in status 2 or 4 then begins with a full interval.
        toggleStartTime = 0;
        return;
    case 2:
    case 4:
        if (inMachine) return;
        TakeChange(1);
        ToggleCartAndTournament();
        SetTime("tw_timer", toStart);
        return;
    case 3:
        if (inMachine) return;
        // Asked at each refresh, as PlaceTurnedToCart may have given the place away; the bubble
        // and the flag below go out once per change.
        ShowPlace();
        if (!statusChanged) return;
        SetTimerVisibility(1);
        statusChanged = false;
        ShowSideMenuBubble("HudMessageBubbleText", true);
        tournaments->setIsDueloraAboutToStart(true);
        return;
    case 5:
    case 6:
        if (!inMachine) {
            TakeChange(1);
            ShowPlace();
            // TakeChange shows the blue glow, so the red one has to replace it afterwards.
            if (lastStatus == 6) {
                ShowItem("tw_timer_red_glow", true);
                ShowItem("tw_timer_blue_glow", false);
            }
            CountDown(true);
        }
        toggleStartTime = 0;
        return;
    case 7:
        HideSideMenuBubble();
        if (statusChanged) {
            SetTimerVisibility(0);
            SetTimerVisibility(2);
            statusChanged = false;
            // Plays the turn even if the cart is already shown, unlike HidePlace; ShowBigTimer may
            // turn the place back in this same refresh.
            PlayCartAndDuelora(false, false);
            showingTournament = false;
        }
        if (const velisto::CustomFontVO* font = GetCustomFontVOFromConfig("tw_timer"))
            NativeUI().SetFontColor("tw_timer", ViewId(), font->fontColor);
        ShowBigTimer(inMachine);
        return;
    case 8:
        TakeChange(0);
        ShowItem("tw_in_progress", true);
        if (toStart <= -2) HideSideMenuBubble();
        ToggleCartAndTournament();
        return;
    default: return;
    }
}

// Relies on ShowTimer having checked the manager for null. The bubble is scheduled once until
// status 0 or 9 clears the mark, and only between animationStartTime and 0: with a start time of
// 10 it can go at 10 but not at 11. The sounds need a side menu that is on screen.
void HudDueloraWidget::CountDown(bool outside) {
    TournamentManager& tournaments = *whitelabel::TournamentsIfAny();
    const std::int64_t toStart = tournaments.getDueloraStartTime();
    const DueloraDataVO* data = tournaments.getDueloraDataVO();
    if (toStart == 0) {
        if (SideMenuOnScreen()) velisto::PlaySoundEffect("Go.mp3");
        NativeUI().UpdateNativeHudLabel("tw_timer", ViewId(), kZero, 1);
    } else {
        if (data && toStart <= data->countDownStartTime && SideMenuOnScreen())
            velisto::PlaySoundEffect("Countdown.mp3");
        SetTime("tw_timer", toStart);
    }
    if (!data || toStart > data->animationStartTime || toStart < 0 || bubbleScheduled || !outside) return;
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager())
        sideMenu->ShowCustomAnimationInSlideMenu(kTournamentButton, 1);
    velisto::Tweener::AddTween("EaseNone", 0, 1, kBubbleDelayUpdates,
                               Callback(this, &HudDueloraWidget::ShowMessageBubble));
    bubbleScheduled = true;
}

// Inside the machine a sync time of 0 or more selects the synced countdown; otherwise the
// tournament's end time is shown. The red glow begins at 10 seconds, while 11 leaves the glow as
// it is. Once the synced time is used up, zeros are written only if the sync time is marked as
// set; if not, the last text stays.
void HudDueloraWidget::ShowBigTimer(bool inMachine) {
    TournamentManager& tournaments = *whitelabel::TournamentsIfAny();
    const auto redGlow = [this](bool red) {
        ShowItem("tw_timer_big_red_glow", red);
        ShowItem("tw_timer_big_blue_glow", !red);
    };
    // showingTournament limits this to once, so later refreshes do not turn a red glow back to
    // blue.
    if (tournaments.getIsSetSyncTime() && !showingTournament) {
        PlayCartAndDuelora(true, false);
        showingTournament = true;
        redGlow(false);
    }
    if (inMachine && tournaments.getDueloraSyncTime() >= 0) {
        if (syncedRemaining >= 1) {
            if (syncedRemaining <= kRedGlowSeconds) redGlow(true);
            SetTime("tw_timer_big", syncedRemaining);
        } else if (tournaments.getIsSetSyncTime()) {
            redGlow(true);
            NativeUI().UpdateNativeHudLabel("tw_timer_big", ViewId(), kZero, 1);
        }
        return;
    }
    const std::int64_t toEnd = tournaments.getDueloraEndTime();
    if (toEnd <= kRedGlowSeconds) redGlow(true);
    SetTime("tw_timer_big", toEnd);
}

void HudDueloraWidget::ShowMessageBubble() { ShowSideMenuBubble("Message", false); }

void HudDueloraWidget::TriggerButtonClick(std::string itemId) {
    // The timer can be on show inside the tournament machine, but tapping it there does nothing.
    if (itemId != "tw_duelora" || InTournamentMachine() || HudWidget::IsUnderPopup()) return;
    if (TWGameDelegate* game = TWGame::GetTWGameDelegate()) game->HandleHudButtons("Duelora");
}

} // namespace tarnwick
