/*
 * Fills a side-menu button's native view with the controls of its layout and runs its badge and
 * picture animations there. Controls are addressed by item name within the view id that the model
 * holds. Starting an animation stores the menu that asked for it in `menuDelegate`; the end comes
 * back by name through `AnimationDelegate`, which reports it to that menu. The quest button also
 * keeps a badge count, first read from the side menu's manager and then changed by the amounts the
 * menu passes on.
 */
#include "lobby/side_menu/SMButtonWidget.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "lobby/hud/NativeLayout.h"
#include "lobby/hud/NativeUIAccess.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {
namespace {

/// Frames of the button's picture animations, by item.
int FrameCountOf(const std::string& item) {
    // The idle pictures, such as `Animation_idle`, match neither name and get the 4 frames at the
    // end.
    if (item == "Tournament_action") return 100;
    if (item == "Animation_action") return 24;
    return 4;
}

} // namespace

// The result is a reference, so without a model it refers to a static empty string that outlives
// the call.
const std::string& SMButtonWidget::ViewId() const {
    static const std::string none;
    const auto* model = GetModel<SMButtonModel>();
    return model ? model->viewId : none;
}

void SMButtonWidget::ShowItem(const char* item, bool visible) {
    NativeUI().SetViewItemVisiblity(item, ViewId(), visible);
}

// The controls are made in the native layer, so there is no drawable to hand back and the result
// is null whatever the entry. A type that is not named here makes nothing.
velisto::VLSDrawable* SMButtonWidget::CreateCustomObject(const std::string&, const velisto::layoutData& entry, bool) {
    const NativeRect rect = NativeRectInView(entry, height);
    const std::string& viewId = ViewId();
    if (entry.type == "Label") {
        CreateNativeLabel(*this, rect, entry.name, viewId, {.smallMakesSingleLine = true});
    } else if (entry.type == "Badge") {
        NativeUI().CreateImage(rect.x, rect.y, rect.w, rect.h, entry.name, viewId, false, false, 0);
    } else if (entry.type == "Animation") {
        NativeUI().CreateImage(rect.x, rect.y, rect.w, rect.h, entry.name, viewId, true, false,
                               FrameCountOf(entry.name));
    } else if (entry.type == "Button") {
        NativeUI().CreateButton(rect.x, rect.y, rect.w, rect.h, entry.name, viewId, TWNativeUIBridge::kDefaultTapSound);
    }
    return nullptr;
}

// Both badge items are hidden first, since `UpdateBadgeCount` does nothing for a count of zero or
// in a button without a badge. For a quest button that starts with a count of 2, the call shows
// them again with the label 2.
void SMButtonWidget::OnInitcompleted() {
    NativeUI().SetViewVisiblity(ViewId(), true);
    ShowItem("Notification_badge", false);
    ShowItem("Notification", false);
    UpdateBadgeCount();
}

void SMButtonWidget::OnViewUnload() { NativeUI().UnloadView(ViewId()); }

void SMButtonWidget::DisableButtonsInSideMenu() { NativeUI().ChangeAllButtonState(ViewId(), false); }

void SMButtonWidget::EnableButtonsInSideMenu() { NativeUI().ChangeAllButtonState(ViewId(), true); }

void SMButtonWidget::ReportCustomStart() {
    if (!menuDelegate) return;
    // The status has to be read before it is overwritten. A menu that waits between cycles
    // (`IdleAnimationDone`) is set to playing, which holds off the next idle animation; from
    // another status it is told to restart.
    const bool waiting = menuDelegate->GetAnimationStatus() == IdleAnimationDone;
    menuDelegate->SetAnimationStatus(waiting ? IdleAnimationPlaying : IdleAnimationRestart, false);
}

void SMButtonWidget::Report(IdleAnimationStatus status, bool closeMenu) {
    if (menuDelegate) menuDelegate->SetAnimationStatus(status, closeMenu);
}

// Challenges counted before this widget was made are known to the manager, so the count starts
// from there. The label is written later, by `OnInitcompleted`.
SMQuestButtonWidget::SMQuestButtonWidget() : SMButtonWidget("SMQuestButtonWidget") {
    if (const TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager())
        badgeCount = sideMenu->GetMenuButtonBadgeCount(velisto::SideMenuDailyChallenge);
}

void SMQuestButtonWidget::TriggerButtonClick(std::string) {
    const auto balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI("slider", "daily_challenge", "click", balances.coins, balances.xp,
                                                      "", TrackingTarget::InHouse, "", "");
    if (TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager())
        challenges->ShowDailyChallengeListPopup();
}

void SMQuestButtonWidget::ShowBadge(bool shown) {
    ShowItem("Notification_badge", shown);
    ShowItem("Notification", shown);
}

void SMQuestButtonWidget::IncrementSideMenuBadgeCount(int amount) {
    badgeCount += amount;
    ShowBadge(true);
    NativeUI().UpdateNativeHudLabel("Notification", ViewId(), std::to_string(badgeCount), 0);
}

// An amount of 0 means clear: a count of 3 becomes 2 with amount 1, but 0 with amount 0, which
// hides the badge.
void SMQuestButtonWidget::DecrementSideMenuBadgeCount(int amount) {
    if (amount != 0) {
        badgeCount -= amount;
        if (badgeCount > 0) NativeUI().UpdateNativeHudLabel("Notification", ViewId(), std::to_string(badgeCount), 0);
    } else {
        badgeCount = 0;
    }
    if (badgeCount == 0) ShowBadge(false);
}

void SMQuestButtonWidget::UpdateBadgeCount() {
    if (badgeCount <= 0) return;
    ShowBadge(true);
    NativeUI().UpdateNativeHudLabel("Notification", ViewId(), std::to_string(badgeCount), 0);
}

// Takes the count afresh from the manager instead of adding to it. The badge is hidden before the
// update because `UpdateBadgeCount` returns early at zero and would leave an old number on show.
void SMQuestButtonWidget::UpdateNotificationBadgeCount() {
    if (const TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager())
        badgeCount = sideMenu->GetMenuButtonBadgeCount(velisto::SideMenuDailyChallenge);
    ShowBadge(false);
    UpdateBadgeCount();
}

// The still picture makes way for the idle frames and comes back in `AnimationDelegate`.
// `menuDelegate` is set first, as `Report` is silent without it.
void SMQuestButtonWidget::PlayIdleAnimation(SMMenuWidgetDelegate* delegate) {
    menuDelegate = delegate;
    ShowItem("DailyQuestBtn", false);
    NativeUI().PlayAnimation("Animation_idle", ViewId());
    Report(IdleAnimationPlaying, false);
}

void SMQuestButtonWidget::PlayCustomAnimation(int, SMMenuWidgetDelegate* delegate) {
    menuDelegate = delegate;
    ReportCustomStart();
    NativeUI().PlayAnimation("Animation_action", ViewId());
}

// The end of the idle animation lets the menu go on to its next button. The end of the custom one
// also asks the menu to slide closed again.
void SMQuestButtonWidget::AnimationDelegate(std::string animationName) {
    if (animationName == "Animation_idle") {
        Report(IdleAnimationDone, false);
        ShowItem("DailyQuestBtn", true);
    } else if (animationName == "Animation_action") {
        Report(IdleAnimationDone, true);
    }
}

void SMTournamentButtonWidget::TriggerButtonClick(std::string) {
    if (TournamentManager* tournaments = TWGame::GetTournamentManager()) tournaments->TWSlideMenuDueloraBtnTap();
}

void SMTournamentButtonWidget::PlayIdleAnimation(SMMenuWidgetDelegate* delegate) {
    menuDelegate = delegate;
    ShowItem("TouramentBtn", false);
    NativeUI().PlayAnimation("Tournament_idle", ViewId());
    Report(IdleAnimationPlaying, false);
}

// The number is not used. Unlike the quest button's custom animation, this one hides the still
// picture, so its end has to show it again.
void SMTournamentButtonWidget::PlayCustomAnimation(int, SMMenuWidgetDelegate* delegate) {
    menuDelegate = delegate;
    ReportCustomStart();
    ShowItem("TouramentBtn", false);
    NativeUI().PlayAnimation("Tournament_action", ViewId());
}

// The still picture returns before the report, so it is back in place when the menu starts to
// slide closed.
void SMTournamentButtonWidget::AnimationDelegate(std::string animationName) {
    if (animationName == "Tournament_idle") {
        ShowItem("TouramentBtn", true);
        Report(IdleAnimationDone, false);
    } else if (animationName == "Tournament_action") {
        ShowItem("TouramentBtn", true);
        Report(IdleAnimationDone, true);
    }
}

} // namespace tarnwick
