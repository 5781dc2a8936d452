/*
 * Owns the side menu for both orientations and decides when it is on screen, open or closed. A
 * holder is made once per orientation and kept when its menu is removed; `currentMenu` and its
 * companions borrow from the one in use. `sideMenuState` is set ahead of the slides that start
 * here, and the menu widget confirms their ends through `UpdateState`. Badge counts are kept here
 * as well as in the widgets, so they last while no menu exists. Message bubbles open the menu, are
 * tracked in `messageBubbles` and tell the manager when they go.
 */
#include "lobby/side_menu/TWSideMenuManager.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "data/player/WLUserData.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/challenges/TWQuestConfig.h"
#include "features/leaderboards/DueloraDataVO.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/VLSUserDefaults.h"
#include "lobby/hud/HudMessageBubbleWidget.h"
#include "lobby/hud/NativeWidgetHolder.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/SMMenuWidget.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupTextsManager.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr MsgBubbleType kNoBubble = NoMessageBubble;
constexpr MsgBubbleType kSideMenuBubble = SideMenuMsgBubble;
constexpr std::int64_t kToasterUpdates = 360;
constexpr int kProgressUpdates = 240;

// The marker that a bubble is on screen is kept by the tournament manager. Without that manager
// the answer is no bubble, which lets a new one through.
int BubbleType() {
    return whitelabel::TournamentsIfAny() ? whitelabel::TournamentsIfAny()->getCurrentMessageBubbleType() : kNoBubble;
}

void SetBubbleType(MsgBubbleType type) {
    if (whitelabel::TournamentsIfAny()) whitelabel::TournamentsIfAny()->setCurrentMessageBubbleType(type);
}

bool IntroShown() {
    const auto* record = whitelabel::PlayerRecordIfAny();
    return record && record->DCInfoPopupShown;
}

// True also means that the challenge manager exists, which `CreateSideMenu` relies on when it
// calls it without a check.
bool HasChallengeToday() {
    const TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager();
    return challenges && challenges->getCurrentDailyChallengeData();
}

void HideHudMessageBox() {
    if (auto* hud = whitelabel::GenericHud()) hud->HideHudMessageBox();
}

} // namespace

TWSideMenuManager::TWSideMenuManager() = default;

// The teardown runs in the destructor's body because bubbles that are removed call back into this
// object, which needs its members alive.
TWSideMenuManager::~TWSideMenuManager() {
    ClearSideMenu();
    currentHolder = nullptr;
    currentMenu = nullptr;
    currentProgressBubble = nullptr;
    sideMenuStatus = true;
}

// Looks the type up without inserting it; a type that was never counted gives 0.
int TWSideMenuManager::GetMenuButtonBadgeCount(velisto::SideMenuButtonType type) const {
    const auto found = badgeCounts.find(type);
    return found != badgeCounts.end() ? found->second : 0;
}

bool TWSideMenuManager::HaveButtonOnSideMenu(velisto::SideMenuButtonType type) const {
    return std::ranges::find(buttonTypes, type) != buttonTypes.end();
}

int TWSideMenuManager::GetMessageBoxPositionX(velisto::SideMenuButtonType type) const {
    return currentMenu ? currentMenu->GetMessageBoxPositionX(type) : 0;
}

int TWSideMenuManager::GetMessageBoxPositionY(velisto::SideMenuButtonType type) const {
    return currentMenu ? currentMenu->GetMessageBoxPositionY(type) : 0;
}

// The daily challenge gets its button once the player has seen its intro and there is a challenge
// today. The tournament needs just its own switch.
void TWSideMenuManager::CheckAndAddSidemenuButtons() {
    if (IntroShown() && HasChallengeToday()) AddToSideMenu(velisto::SideMenuDailyChallenge);
    if (whitelabel::TournamentsIfAny() && whitelabel::TournamentsIfAny()->getIsDueloraEnabled())
        AddToSideMenu(velisto::SideMenuTournament);
}

// Fills the slot of one orientation and leaves a filled one alone. If the widget cannot be made or
// is of another type, the slot stays empty and the next call tries again.
void TWSideMenuManager::MakeHolder(bool portrait) {
    velisto::Owned<NativeWidgetHolder>& holder = portrait ? portraitHolder : landscapeHolder;
    if (holder) return;
    TWGameDelegate* game = TWGame::GetTWGameDelegate();
    velisto::Owned<velisto::TWWidgetView> made =
        game ? game->CreateWidgetView(portrait ? "SMMenuWidgetHolder_portrait" : "SMMenuWidgetHolder") : nullptr;
    if (!dynamic_cast<NativeWidgetHolder*>(made.get())) return;
    // The check above has proved the type, so ownership can move over by a plain cast. The menu
    // and the bubble found below belong to the holder and are valid as long as it is.
    holder.reset(static_cast<NativeWidgetHolder*>(made.release()));
    (portrait ? portraitMenu : landscapeMenu) =
        dynamic_cast<SMMenuWidget*>(holder->CreateView("SMMenuWidget", portrait));
    (portrait ? portraitProgressBubble : landscapeProgressBubble) =
        dynamic_cast<HudMessageBubbleWidget*>(holder->CreateView("SMProgressBarWidget", portrait));
}

// With a menu already created, or no buttons to put on it, just the orientation is noted.
void TWSideMenuManager::CreateSideMenu(bool portrait, bool show) {
    if (menuCreated || buttonTypes.empty()) {
        portraitMode = portrait;
        return;
    }
    if (currentMenu) return;
    MakeHolder(portrait);
    currentHolder = portrait ? portraitHolder.get() : landscapeHolder.get();
    currentMenu = portrait ? portraitMenu : landscapeMenu;
    currentProgressBubble = portrait ? portraitProgressBubble : landscapeProgressBubble;
    if (currentMenu) {
        // The menu may be a kept one from earlier. Its buttons could have been left disabled, and
        // badge changes made since then did not reach it, so both are brought up to date here.
        currentMenu->BringNativeViewToFront();
        currentMenu->EnableButtonsInSideMenu();
        currentMenu->UpdateNotificationBadgeCount(totalBadgeCount);
    }
    if (currentProgressBubble) currentProgressBubble->BringNativeViewToFront();
    menuCreated = true;
    if (show) ShowSideMenu();
    if (IntroShown() && HasChallengeToday() && HaveButtonOnSideMenu(velisto::SideMenuDailyChallenge))
        TWGame::GetDailyChallengeManager()->GetDailyChallengeListData();
    portraitMode = portrait;
}

// Takes the menu off the screen but keeps its holder for the next `CreateSideMenu`. The bubbles go
// first, while `currentMenu` is still set, because their removal may close the menu through it.
void TWSideMenuManager::RemoveSideMenu() {
    HideToaster();
    if (sideMenuState == SideMenuOpen && currentMenu) currentMenu->PlaySideMenuCloseAnimation(false);
    if (currentHolder) {
        // Set before the closing slide has ended, so that its late report finds a hidden menu and
        // `UpdateState` leaves the state alone.
        sideMenuState = SideMenuHidden;
        currentHolder = nullptr;
        if (currentMenu) currentMenu->SetViewVisiblity(false);
        currentMenu = nullptr;
        if (currentProgressBubble) currentProgressBubble->SetViewVisibility(false);
        currentProgressBubble = nullptr;
    }
    menuCreated = false;
    sideMenuStatus = true;
}

// Frees both holders, and with them the menus and progress bubbles. The borrowed pointers are
// cleared too, so that nothing refers to a freed widget.
void TWSideMenuManager::DestroySideMenu() {
    HideToaster();
    // Either holder may outlive the menu on screen: a removed menu keeps its holder until now.
    currentHolder = nullptr;
    currentMenu = nullptr;
    currentProgressBubble = nullptr;
    portraitHolder.reset();
    landscapeHolder.reset();
    portraitMenu = landscapeMenu = nullptr;
    portraitProgressBubble = landscapeProgressBubble = nullptr;
    menuCreated = false;
    sideMenuStatus = true;
}

// With the list of types empty, `CreateSideMenu` makes nothing until a button is added again.
void TWSideMenuManager::ClearSideMenu() {
    buttonTypes.clear();
    badgeCounts.clear();
    DestroySideMenu();
}

void TWSideMenuManager::UpdateSideMenu() {
    if (currentHolder) currentHolder->UpdateWidgets();
    // An expiring bubble removes itself, and its entry, while the walk is under way.
    const std::vector<HudMessageBubbleWidget*> bubbles = messageBubbles;
    for (HudMessageBubbleWidget* bubble : bubbles) {
        // The copy may still hold a bubble that an earlier one's update has removed. The pointer
        // is looked up in the live list before it is used, so one that has gone is skipped.
        if (std::ranges::find(messageBubbles, bubble) != messageBubbles.end()) bubble->UpdateWidgets();
    }
}

void TWSideMenuManager::BringNativeViewToFront() {
    if (currentMenu) currentMenu->BringNativeViewToFront();
}

void TWSideMenuManager::ShowSideMenu() {
    // The popups that close over the day's bonus, as a purchase's there, showed the lobby's tab over that screen.
    if (hiddenHolds > 0) return;
    // Acts on a hidden menu only, and brings it back closed, with just its tab in sight. A menu
    // that is already shown, open or sliding is not disturbed.
    if (currentMenu && sideMenuState == SideMenuHidden) {
        sideMenuState = SideMenuClosed;
        currentMenu->SetViewVisiblity(true);
        if (totalBadgeCount >= 1) {
            currentMenu->SetViewItemVisiblity("TotalNotification_badge", true);
            currentMenu->SetViewItemVisiblity("TotalNotification", true);
            currentMenu->UpdateLabel(std::to_string(totalBadgeCount));
        }
        currentMenu->BringNativeViewToFront();
        if (currentProgressBubble) {
            currentProgressBubble->SetViewVisibility(true);
            currentProgressBubble->BringNativeViewToFront();
        }
    }
    forceHideSideMenu = false;
}

// An open menu is closed without a visible slide, so that it comes back closed. One that is still
// opening is left to `UpdateState`, which closes it when the slide ends.
void TWSideMenuManager::HideSideMenu() {
    if (currentMenu) {
        currentMenu->SetViewVisiblity(false);
        if (sideMenuState == SideMenuOpen) currentMenu->PlaySideMenuCloseAnimation(true);
    }
    if (currentProgressBubble) currentProgressBubble->SetViewVisibility(false);
    sideMenuState = SideMenuHidden;
    forceHideSideMenu = true;
    // Last, because a removed bubble may call `CloseSideMenu`, which does nothing once the state
    // is hidden.
    HideToaster();
}

void TWSideMenuManager::TWPopupOpened() {
    HideSideMenu();
    HideHudMessageBox();
}

// The loyalty mall's page covers the screen and keeps the menu hidden until it goes, whatever opens and closes above
// it.
// Features that close their own popups tell the menu so even when a popup they did not open stays on the screen (the
// sign-in popup under a linking reward), and showing the menu then is a fault: its native views lie above the game's
// frame, so its tab would be drawn over that popup's dim and open over the popup. It waits for the last popup's close.
void TWSideMenuManager::TWPopupClosed() {
    if (TWGame::GetInstance()->getJackpotTutorialEnabled()) return;
    const TWGameDelegate* game = TWGame::GetTWGameDelegate();
    if (game && game->getIsLoyaltymallActive()) return;
    if (TWPopupManager::GetInstance()->HasPopupStayingOpen()) return;
    ShowSideMenu();
}

// In manual mode neither a revealed nor a removed screen changes the menu. Otherwise it returns
// only if the popup manager is idle.
void TWSideMenuManager::ScreenRevealed() {
    if (!manualMode && TWPopupManager::GetInstance()->PollIdleStatus()) ShowSideMenu();
}

void TWSideMenuManager::ScreenRemoved() {
    if (manualMode) return;
    HideSideMenu();
    HideHudMessageBox();
}

// Starts from the closed state only, so a call during a slide or on a hidden menu has no effect.
// The state becomes open when the menu reports the end of the slide.
void TWSideMenuManager::OpenSideMenu() {
    if (sideMenuState != SideMenuClosed || !currentMenu) return;
    sideMenuState = SideMenuOpening;
    currentMenu->PlaySideMenuOpenAnimation(false);
}

void TWSideMenuManager::CloseSideMenu() {
    if (sideMenuState != SideMenuOpen || !currentMenu) return;
    sideMenuState = SideMenuClosing;
    currentMenu->PlaySideMenuCloseAnimation(false);
}

// True tells the caller that the key was used up by closing the menu. A menu that is still opening
// does not take it.
bool TWSideMenuManager::CloseForBackKey() {
    if (sideMenuState != SideMenuOpen || !currentMenu) return false;
    CloseSideMenu();
    return true;
}

// Receives the ends of slides. A hidden menu stays hidden whatever is reported, but if an opening
// slide ends after the menu was hidden, the menu is closed at once. The report of that close is
// then ignored in turn.
void TWSideMenuManager::UpdateState(SideMenuStates state) {
    if (sideMenuState != SideMenuHidden) {
        sideMenuState = state;
    } else if (state == SideMenuOpen && currentMenu) {
        currentMenu->PlaySideMenuCloseAnimation(true);
    }
}

// Asks the menu itself to open, so the state goes to open when the slide ends, without the opening
// step. The number passed in is not used, and the button gets 1. The daily challenge's progress
// meter gives way to its animation.
void TWSideMenuManager::ShowCustomAnimationInSlideMenu(velisto::SideMenuButtonType type, int) {
    if (!currentMenu) return;
    currentMenu->PlaySideMenuOpenAnimation(false);
    currentMenu->ShowCustomAnimationInSlideMenu(type, 1);
    if (type == velisto::SideMenuDailyChallenge && currentProgressBubble) currentProgressBubble->HideMeterProgression();
}

void TWSideMenuManager::DisableButtonsInSideMenu() {
    if (!currentMenu) return;
    // The menu reads this status when a slide ends, so a slide in progress does not enable the
    // tab's button again.
    sideMenuStatus = false;
    currentMenu->DisableButtonsInSideMenu();
}

void TWSideMenuManager::EnableButtonsInSideMenu() {
    if (!currentMenu) return;
    sideMenuStatus = true;
    currentMenu->EnableButtonsInSideMenu();
}

// The menu and the manager each add the amount to a total of their own. Without a menu the counts
// wait here, and the next one gets them in `CreateSideMenu`. A type counted for the first time
// starts from 0.
void TWSideMenuManager::IncrementSideMenuBadgeCount(int amount, velisto::SideMenuButtonType type) {
    if (currentMenu) currentMenu->IncrementSideMenuBadgeCount(amount, type);
    totalBadgeCount += amount;
    badgeCounts[type] += amount;
}

// As in the widgets, an amount of 0 clears: a total of 3 becomes 2 with amount 1 and 0 with amount
// 0, whichever type is given.
void TWSideMenuManager::DecrementSideMenuBadgeCount(int amount, velisto::SideMenuButtonType type) {
    if (currentMenu) currentMenu->DecrementSideMenuBadgeCount(amount, type);
    if (amount == 0) {
        totalBadgeCount = 0;
        badgeCounts[type] = 0;
    } else {
        totalBadgeCount -= amount;
        badgeCounts[type] -= amount;
    }
}

// Offers a hint beside a feature's button. The daily challenge's needs its feature switched on,
// idle popups, a seen intro and a text, and is limited by the saved flag. The tournament's depends
// on its data alone and can come again.
void TWSideMenuManager::ShowToaster(velisto::SideMenuButtonType type) {
    if (type == velisto::SideMenuDailyChallenge) {
        TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager();
        const TWQuestConfig* config = challenges ? challenges->getQuestConfig() : nullptr;
        velisto::VLSUserDefaults& defaults = *velisto::VLSUserDefaults::standardUserDefaults();
        if (!config || !config->questEnabled || !TWPopupManager::GetInstance()->PollIdleStatus() ||
            defaults.getBool(kToasterShownKey, false) || !IntroShown() || config->toasterText.empty())
            return;
        ShowSideMenuMessageBubble(type, config->toasterText, kToasterUpdates, true);
        // Offered once per installation, whether or not the menu could show it.
        defaults.setBool(true, kToasterShownKey);
        defaults.safeSynchronize();
    } else if (type == velisto::SideMenuTournament) {
        const DueloraDataVO* data =
            whitelabel::TournamentsIfAny() ? whitelabel::TournamentsIfAny()->getDueloraDataVO() : nullptr;
        if (data && data->isDueloraEnabled)
            ShowSideMenuMessageBubble(type, PopupText("SurfacingMessageBubbleText"), kToasterUpdates, true);
    }
}

void TWSideMenuManager::ShowSideMenuMessageBubble(velisto::SideMenuButtonType type, const std::string& text,
                                                  std::int64_t duration, bool closeAfter) {
    // A bubble needs a visible menu with a button to point at, and waits for no other: if one is
    // already on screen, the request is dropped.
    if (sideMenuState == SideMenuHidden || !currentMenu) return;
    if (BubbleType() != kNoBubble) return;
    if (!HaveButtonOnSideMenu(type)) return;
    // The bubble points at a button inside the panel, so the menu opens for it. If it is open
    // already, this does nothing.
    OpenSideMenu();
    velisto::TWWidgetView* made = HudMessageBubbleWidget::PresentBubble(
        "BoxBubbleType1", "Arrow_Right_Center", {text}, static_cast<float>(GetMessageBoxPositionX(type)),
        static_cast<float>(GetMessageBoxPositionY(type)), 1.0F, 0.5F, duration, this, type, portraitMode, true, 0,
        false);
    // The bubble is remembered as a borrowed pointer until `RemovingMessageBubble` is called for
    // it. The marker set here blocks a second bubble until then.
    if (auto* bubble = dynamic_cast<HudMessageBubbleWidget*>(made)) {
        messageBubbles.push_back(bubble);
        SetBubbleType(kSideMenuBubble);
    }
    closeAfterBubble = closeAfter;
}

// Goes over a copy, because a removal takes the bubble out of the live list. The result tells
// whether there was a bubble to remove.
bool TWSideMenuManager::HideToaster() {
    if (messageBubbles.empty()) return false;
    const std::vector<HudMessageBubbleWidget*> bubbles = messageBubbles;
    for (HudMessageBubbleWidget* bubble : bubbles) {
        if (std::ranges::find(messageBubbles, bubble) != messageBubbles.end()) bubble->RemoveMessageBubble();
    }
    return true;
}

// The entry is erased first, so that the walks in `UpdateSideMenu` and `HideToaster` no longer
// find the bubble. The close takes effect only on a fully open menu; a hidden or sliding one is
// left as it is.
void TWSideMenuManager::RemovingMessageBubble(HudMessageBubbleWidget* bubble) {
    std::erase(messageBubbles, bubble);
    if (closeAfterBubble) CloseSideMenu();
    if (BubbleType() != kNoBubble) SetBubbleType(kNoBubble);
}

// Without a progress bubble the message is dropped, not kept for later.
void TWSideMenuManager::ShowSideMenuProgress(const std::string& message, bool showMeter, const std::string& targetText,
                                             const std::string& currentText, float progress) {
    if (currentProgressBubble)
        currentProgressBubble->ShowMeterProgression(message, targetText, currentText, progress, kProgressUpdates,
                                                    showMeter);
}

} // namespace tarnwick
