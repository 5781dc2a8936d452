/*
 * Builds the side menu's native panel from its layout, slides it, and runs its idle animations
 * from a per-frame countdown. The layout pass measures the background and the tab, whose
 * difference is the distance of the slide, and puts a feature button into each holder that has a
 * listed type. `isOpen` changes when a slide starts, while the manager's state follows in
 * `AnimationDelegate` when it ends. Badge changes come in from the manager and are passed on to
 * the button of their type. Buttons report their animations back through `SetAnimationStatus`,
 * which moves the idle cycle on.
 */
#include "lobby/side_menu/SMMenuWidget.h"

#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "lobby/hud/NativeLayout.h"
#include "lobby/hud/NativeUIAccess.h"
#include "lobby/side_menu/SMButtonWidget.h"

#include <algorithm>
#include <string_view>

namespace tarnwick {
namespace {

constexpr const char* kTapSound = "SideMenu.mp3";
// The slides' names are also the keys by which `AnimationDelegate` recognises their ends.
constexpr const char* kOpenAnimation = "SideMenuOpenAnimation";
constexpr const char* kCloseAnimation = "SideMenuCloseAnimation";
constexpr float kSlideSeconds = 0.1F;
constexpr std::string_view kPortraitSuffix = "_portrait";

using whitelabel::SideMenuIfAny;

// Read every frame while the idle animation waits for its turn, so it is not copied.
const std::vector<velisto::SideMenuButtonType>& ListedTypes() {
    // Returned by reference, so the empty list must outlive the call.
    static const std::vector<velisto::SideMenuButtonType> none;
    const TWSideMenuManager* manager = SideMenuIfAny();
    return manager ? manager->GetButtonType() : none;
}

// Without a manager the state is hidden, which blocks neither slide, so `isOpen` alone decides in
// the open and close methods.
SideMenuStates ManagerState() { return SideMenuIfAny() ? SideMenuIfAny()->GetSideMenuState() : SideMenuHidden; }

} // namespace

// Takes over the state and the total that the manager already has, so that a menu made later
// starts in step with it.
SMMenuWidget::SMMenuWidget() : TWWidgetView("SideMenuWidget") {
    if (const TWSideMenuManager* manager = SideMenuIfAny()) {
        isOpen = manager->GetSideMenuState() == SideMenuOpen;
        totalBadgeCount = manager->GetBadgeCount();
    }
}

const std::string& SMMenuWidget::ViewId() const {
    static const std::string none;
    const auto* model = GetModel<SMMenuModel>();
    return model ? model->viewId : none;
}

// Entries are handled in layout order and some depend on earlier ones: a button entry uses
// `arrowWidth` from the `Arrow` entry, and a holder uses `messageBoxX` from
// `MsgBoxPositionHolder`. If those come later, the values are still 0.
velisto::VLSDrawable* SMMenuWidget::CreateCustomObject(const std::string&, const velisto::layoutData& entry, bool) {
    const NativeRect rect = NativeRectInView(entry, height);
    const std::string& name = entry.name;
    const std::string& viewId = ViewId();
    if (entry.type == "Custom") {
        // A background's name carries the number of buttons it is drawn for. With three listed
        // types `BG_3` is created, as `atoi` reads 3 after the prefix, and `BG_2` is passed over.
        if (name.find("BG_") == std::string::npos) {
            NativeUI().CreateImage(rect.x, rect.y, rect.w, rect.h, name, viewId, false, false, 0);
        } else if (std::atoi(WithoutPortrait(name).substr(name.find("BG_") + 3).c_str()) ==
                   static_cast<int>(ListedTypes().size())) {
            NativeUI().CreateImage(rect.x, rect.y, rect.w, rect.h, name, viewId, false, false, 0);
            // Stays 0 unless a background matches the number of listed types; the slide distance
            // is worked out from it.
            backgroundWidth = rect.w;
        }
    } else if (entry.type == "Holder") {
        AddButtonPlace(entry);
    } else if (entry.type == "Button") {
        NativeUI().CreateButton(rect.x, rect.y, rect.w, rect.h, name, viewId, kTapSound);
        // For an entry at x 40 with width 80, an `arrowWidth` of 10 and a scale of 2, this is (40
        // - 20 + 10) * 2 = 60. It is scaled because the slides subtract it from `backgroundWidth`,
        // the width of a native rect. The last button entry in the layout decides.
        tabWidth = static_cast<int>(static_cast<float>(static_cast<int>(entry.x - entry.w / 4) + arrowWidth) *
                                    NativeScaleFactor());
    } else if (entry.type == "Animation") {
        NativeUI().CreateImage(rect.x, rect.y, rect.w, rect.h, name, viewId, true, false, 4);
    } else if (entry.type == "Label") {
        CreateNativeLabel(*this, rect, name, viewId, {});
    } else if (entry.type == "Rect" && name == "Arrow") {
        arrowWidth = static_cast<int>(entry.w / 2);
    } else if (entry.type == "Rect" && name == "MsgBoxPositionHolder") {
        messageBoxX = static_cast<int>(entry.x);
        // A view id of its own for the upright menu's, as its buttons have: under the landscape one's id it took the
        // place of the landscape menu's view, which the lobby keeps and shows again.
        const std::string holderId = viewId.ends_with(kPortraitSuffix) ? name + std::string(kPortraitSuffix) : name;
        NativeUI().CreateView(rect.x, rect.y, rect.w, rect.h, holderId, viewId, nullptr, -1);
        NativeUI().SetViewVisiblity(holderId, true);
    }
    return nullptr;
}

// Holders take the listed types in order. With two types and three holders, the third gets
// `SideMenuNoButton`.
void SMMenuWidget::AddButtonPlace(const velisto::layoutData& entry) {
    const std::vector<velisto::SideMenuButtonType>& types = ListedTypes();
    velisto::SideMenuButtonType type = velisto::SideMenuNoButton;
    // The index moves on even if no button can be made for the type, so the next holder gets the
    // next type and this place stays empty.
    if (nextHolderIndex < static_cast<int>(types.size())) type = types[nextHolderIndex++];
    TWGameDelegate* game = TWGame::GetTWGameDelegate();
    velisto::Owned<velisto::TWWidgetView> made =
        game ? game->CreateWidgetView("SMMenuButton_" + std::to_string(type)) : nullptr;
    // `made` still owns the widget here, so the early return below destroys one that is not
    // wanted.
    auto* button = dynamic_cast<SMButtonWidget*>(made.get());
    // A type listed twice has one button, the first.
    if (!button || !button->GetModel<SMButtonModel>() || buttons.contains(type)) return;
    // The upright menu's buttons take view ids of their own. Under the landscape buttons' ids, making them unloaded
    // the landscape menu's button views, whose menu the lobby keeps and shows again after an upright machine: an empty
    // panel until the game started again.
    std::string& viewId = button->GetModel<SMButtonModel>()->viewId;
    if (ViewId().ends_with(kPortraitSuffix)) viewId += kPortraitSuffix;
    const NativeRect rect = NativeRectInView(entry, height);
    button->InitWithLayoutData(entry);
    NativeUI().CreateView(rect.x, rect.y, rect.w, rect.h, viewId, ViewId(), button, -1);
    // Ownership passes to this widget's children. `button` and the entry in `buttons` are borrowed
    // pointers from here on.
    AddWidget(std::move(made));
    button->LazyLoadInUpdate();
    buttons[type] = button;
    button->setMsgBoxPositionX(messageBoxX);
    button->setMsgBoxPositionY(static_cast<int>(entry.y));
}

// A closed menu is put into place by a slide of zero seconds: with a background of 300 and a tab
// of 60 it moves by 240 and leaves the tab in sight. This relies on the widths measured in
// `CreateCustomObject`.
void SMMenuWidget::OnInitcompleted() {
    SetViewVisiblity(true);
    for (const char* item : {"TotalNotification_badge", "TotalNotification", "CloseBtn_idle", "OpenBtn_idle"})
        SetViewItemVisiblity(item, false);
    if (isOpen) {
        SetViewItemVisiblity("OpenBtn", false);
    } else {
        SetViewItemVisiblity("CloseBtn", false);
        NativeUI().PlayTranslateAnimation(ViewId(), "", kCloseAnimation, 0, 0, backgroundWidth - tabWidth, 0, 0, 0.0F);
    }
    BringNativeViewToFront();
}

void SMMenuWidget::OnViewUnload() { NativeUI().UnloadView(ViewId()); }

void SMMenuWidget::SetViewVisiblity(bool visible) { NativeUI().SetViewVisiblity(ViewId(), visible); }

void SMMenuWidget::SetViewItemVisiblity(const std::string& itemId, bool visible) {
    NativeUI().SetViewItemVisiblity(itemId, ViewId(), visible);
}

void SMMenuWidget::BringNativeViewToFront() { NativeUI().BringNativeViewToFront(ViewId()); }

void SMMenuWidget::UpdateLabel(const std::string& text) {
    NativeUI().UpdateNativeHudLabel("TotalNotification", ViewId(), text, 0);
}

// Does nothing if the manager or the widget already counts the menu as open. `isOpen` is set at
// once, so a second call during the slide is ignored, while the manager learns of the new state at
// its end.
void SMMenuWidget::PlaySideMenuOpenAnimation(bool immediate) {
    if (ManagerState() == SideMenuOpen || isOpen) return;
    NativeUI().PlayTranslateAnimation(ViewId(), "", kOpenAnimation, backgroundWidth - tabWidth, 0, 0, 0, 0,
                                      immediate ? 0.0F : kSlideSeconds);
    SetViewItemVisiblity("CloseBtn", true);
    SetViewItemVisiblity("OpenBtn", false);
    SetViewItemVisiblity("OpenBtn_idle", false);
    isOpen = true;
}

// The mirror of the opening slide. It also works while the manager still says opening, because
// `isOpen` is already true by then.
void SMMenuWidget::PlaySideMenuCloseAnimation(bool immediate) {
    if (ManagerState() == SideMenuClosed || !isOpen) return;
    NativeUI().PlayTranslateAnimation(ViewId(), "", kCloseAnimation, 0, 0, backgroundWidth - tabWidth, 0, 0,
                                      immediate ? 0.0F : kSlideSeconds);
    SetViewItemVisiblity("CloseBtn", false);
    SetViewItemVisiblity("OpenBtn", true);
    SetViewItemVisiblity("CloseBtn_idle", false);
    isOpen = false;
}

SMButtonWidget* SMMenuWidget::GetButton(velisto::SideMenuButtonType type) const {
    const auto found = buttons.find(type);
    return found != buttons.end() ? found->second : nullptr;
}

void SMMenuWidget::ShowCustomAnimationInSlideMenu(velisto::SideMenuButtonType type, int value) {
    if (SMButtonWidget* button = GetButton(type)) button->PlayCustomAnimation(value, this);
}

// The label is written only when the badge is shown, since a hidden one is rewritten before it
// returns.
void SMMenuWidget::ShowTotal(bool shown) {
    SetViewItemVisiblity("TotalNotification_badge", shown);
    SetViewItemVisiblity("TotalNotification", shown);
    if (shown) UpdateLabel(std::to_string(totalBadgeCount));
}

// The total counts the amount even if the type has no button in this menu.
void SMMenuWidget::IncrementSideMenuBadgeCount(int amount, velisto::SideMenuButtonType type) {
    totalBadgeCount += amount;
    ShowTotal(true);
    if (SMButtonWidget* button = GetButton(type)) button->IncrementSideMenuBadgeCount(amount);
}

// An amount of 0 clears the whole total and then the button's own count. Otherwise a total of 5
// less 2 is shown as 3, and the badge goes when the total reaches 0.
void SMMenuWidget::DecrementSideMenuBadgeCount(int amount, velisto::SideMenuButtonType type) {
    if (amount != 0) {
        totalBadgeCount -= amount;
        if (totalBadgeCount >= 1) ShowTotal(true);
    } else {
        totalBadgeCount = 0;
    }
    if (totalBadgeCount == 0) ShowTotal(false);
    if (SMButtonWidget* button = GetButton(type)) button->DecrementSideMenuBadgeCount(amount);
}

// A total above zero is stored but not shown here; the manager's `ShowSideMenu` or the end of a
// closing slide does that. The buttons read their own counts from the manager, so it must be up to
// date before the call.
void SMMenuWidget::UpdateNotificationBadgeCount(int total) {
    totalBadgeCount = total;
    if (totalBadgeCount == 0) ShowTotal(false);
    for (const auto& [type, button] : buttons) button->UpdateNotificationBadgeCount();
}

// The stored position is in layout units and is converted on request. A type without a button
// gives 0.
int SMMenuWidget::GetMessageBoxPositionX(velisto::SideMenuButtonType type) const {
    const SMButtonWidget* button = GetButton(type);
    return button ? GetWorldCoordinateX(button->getMsgBoxPositionX()) : 0;
}

int SMMenuWidget::GetMessageBoxPositionY(velisto::SideMenuButtonType type) const {
    const SMButtonWidget* button = GetButton(type);
    return button ? GetWorldCoordinateY(button->getMsgBoxPositionY()) : 0;
}

// The feature buttons live in native views of their own, so they are switched separately from the
// tab. The flag also stops the tab's idle animation.
void SMMenuWidget::DisableButtonsInSideMenu() {
    NativeUI().ChangeAllButtonState(ViewId(), false);
    buttonsEnabled = false;
    for (const auto& [type, button] : buttons) button->DisableButtonsInSideMenu();
}

void SMMenuWidget::EnableButtonsInSideMenu() {
    NativeUI().ChangeAllButtonState(ViewId(), true);
    buttonsEnabled = true;
    for (const auto& [type, button] : buttons) button->EnableButtonsInSideMenu();
}

// The tapped button is disabled until the slide ends, so a second tap cannot start another one.
// `AnimationDelegate` enables it again, ready for the next time it is shown.
void SMMenuWidget::TriggerButtonClick(std::string itemId) {
    if (itemId == "OpenBtn") {
        NativeUI().ChangeButtonState("OpenBtn", ViewId(), false);
        PlaySideMenuOpenAnimation(false);
    } else if (itemId == "CloseBtn") {
        NativeUI().ChangeButtonState("CloseBtn", ViewId(), false);
        PlaySideMenuCloseAnimation(false);
        // Comes after the slide has started. Removing a bubble can make the manager ask for a
        // close as well, and with `isOpen` already false that request starts no second slide.
        if (TWSideMenuManager* manager = SideMenuIfAny()) manager->HideToaster();
    }
}

void SMMenuWidget::AnimationDelegate(std::string animationName) {
    TWSideMenuManager* manager = SideMenuIfAny();
    // If the manager has switched the menu off during a slide, the tapped button stays disabled
    // when the slide ends.
    const bool enabled = manager ? manager->getSideMenuStatus() : true;
    if (animationName == "CloseBtn_idle" || animationName == "OpenBtn_idle") {
        tabIdlePlaying = false;
        SetViewItemVisiblity(animationName, false);
    } else if (animationName == kOpenAnimation) {
        if (manager) manager->UpdateState(SideMenuOpen);
        NativeUI().ChangeButtonState("OpenBtn", ViewId(), enabled);
        // An open menu shows the buttons' own badges, so the total is hidden and comes back after
        // the closing slide.
        if (totalBadgeCount >= 1) {
            SetViewItemVisiblity("TotalNotification_badge", false);
            SetViewItemVisiblity("TotalNotification", false);
        }
    } else if (animationName == kCloseAnimation) {
        if (manager) manager->UpdateState(SideMenuClosed);
        NativeUI().ChangeButtonState("CloseBtn", ViewId(), enabled);
        if (totalBadgeCount >= 1) ShowTotal(true);
    }
}

void SMMenuWidget::SetAnimationStatus(IdleAnimationStatus status, bool closeMenu) {
    animationStatus = status;
    if (closeMenu) PlaySideMenuCloseAnimation(false);
}

// Runs two countdowns, one for the tab and one for the buttons' cycle. The tab's stands still
// while its animation plays. With the buttons disabled it runs on past zero, so the tab plays at
// the first update after they are enabled.
void SMMenuWidget::OnViewUpdate() {
    if (!tabIdlePlaying) --tabIdleCountdown;
    if (tabIdleCountdown <= 0 && buttonsEnabled) {
        NativeUI().PlayAnimation(isOpen ? "CloseBtn_idle" : "OpenBtn_idle", ViewId());
        tabIdleCountdown = kTabIdleUpdates;
        tabIdlePlaying = true;
    }
    // The first 599 updates of a wait end here. The 600th reaches 0 and starts the cycle; after
    // that the count is negative and `PlayIdleAnimation` runs on each update until it sets a new
    // wait.
    if (--idleCycleCountdown > 0) return;
    if (idleCycleCountdown == 0 && animationStatus == IdleAnimationDone) animationStatus = IdleAnimationNext;
    PlayIdleAnimation();
}

// Takes one step of the cycle. While a button plays, the status is `IdleAnimationPlaying` and
// nothing happens until that button reports its end.
void SMMenuWidget::PlayIdleAnimation() {
    const std::vector<velisto::SideMenuButtonType>& types = ListedTypes();
    switch (animationStatus) {
    case IdleAnimationNext: {
        // A listed type without a button is passed over, and the cycle goes on with the next one.
        while (idleButtonIndex < types.size() && !GetButton(types[idleButtonIndex])) ++idleButtonIndex;
        if (idleButtonIndex >= types.size()) {
            // Past the end of the list, the call below takes the done branch, which sets the next
            // wait, so it goes no deeper.
            animationStatus = IdleAnimationDone;
            return PlayIdleAnimation();
        }
        // The index moves on before the button reports. A button that reports nothing leaves the
        // status at next, and the following update goes on to its successor.
        GetButton(types[idleButtonIndex++])->PlayIdleAnimation(this);
        return;
    }
    // The status stays at restart until the custom animation ends and its button reports done.
    case IdleAnimationRestart:
        idleCycleCountdown = kIdleCycleUpdates;
        idleButtonIndex = 0;
        return;
    case IdleAnimationDone:
        // With two buttons, the end of the first finds index 1 and plays the second; the end of
        // the second finds index 2 and starts a new wait.
        if (idleButtonIndex >= types.size()) {
            idleCycleCountdown = kIdleCycleUpdates;
            idleButtonIndex = 0;
        } else {
            animationStatus = IdleAnimationNext;
            PlayIdleAnimation();
        }
        return;
    default: return;
    }
}

} // namespace tarnwick
