/*
 * Declares the side menu's panel, which stands between the manager and the feature buttons. The
 * manager calls it to slide, to change badges and to enable or disable; the native layer calls
 * back with taps and finished animations; the buttons call back through `SMMenuWidgetDelegate`.
 * The countdowns and the cycle's status are advanced by `OnViewUpdate`, so the idle animations
 * stand still when the widget is not updated.
 */
#pragma once

#include "lobby/hud/TWNativeUIBridge.h"
#include "lobby/side_menu/SMMenuWidgetDelegate.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

#include <map>

namespace tarnwick {

class SMButtonWidget;

class SMMenuModel : public velisto::TWWidgetModel {
public:
    // Names the native view. A `_portrait` ending marks the upright menu, and its buttons' ids
    // then get the same ending.
    std::string viewId;
};

/// The side menu's native panel: a tab with open and close buttons and a total badge, and one place for each listed
/// feature button. It slides sideways to open and close and plays the tab's and the buttons' idle animations in turn;
/// the manager learns of each finished slide.
class SMMenuWidget : public velisto::TWWidgetView, public TWNativeUIBridgeDelegate, public SMMenuWidgetDelegate {
public:
    // Both waits are counted in calls of `OnViewUpdate`, not in seconds.
    static constexpr int kTabIdleUpdates = 60;
    static constexpr int kIdleCycleUpdates = 600;

    SMMenuWidget();

    IdleAnimationStatus getAnimationStatus() const { return animationStatus; }
    void setAnimationStatus(IdleAnimationStatus status) { animationStatus = status; }
    int getArrowWidth() const { return arrowWidth; }
    void setArrowWidth(int width) { arrowWidth = width; }

    void SetViewVisiblity(bool visible);
    void SetViewItemVisiblity(const std::string& itemId, bool visible);
    void BringNativeViewToFront();
    void UpdateLabel(const std::string& text);
    // An immediate slide takes zero seconds, but changes the items and `isOpen` like the timed
    // one.
    void PlaySideMenuOpenAnimation(bool immediate);
    void PlaySideMenuCloseAnimation(bool immediate);
    void ShowCustomAnimationInSlideMenu(velisto::SideMenuButtonType type, int value);
    void IncrementSideMenuBadgeCount(int amount, velisto::SideMenuButtonType type);
    void DecrementSideMenuBadgeCount(int amount, velisto::SideMenuButtonType type);
    void UpdateNotificationBadgeCount(int total);
    int GetMessageBoxPositionX(velisto::SideMenuButtonType type) const;
    int GetMessageBoxPositionY(velisto::SideMenuButtonType type) const;
    void DisableButtonsInSideMenu();
    void EnableButtonsInSideMenu();

    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override;
    void AnimationDelegate(std::string animationName) override;
    void TriggerButtonClick(std::string itemId) override;
    void SetAnimationStatus(IdleAnimationStatus status, bool closeMenu) override;
    IdleAnimationStatus GetAnimationStatus() override { return animationStatus; }

    void OnInitcompleted() override;
    void OnViewLoad() override {}
    void OnViewUnload() override;
    void OnViewUpdate() override;

    bool IsOpen() const { return isOpen; }
    int GetTotalBadgeCount() const { return totalBadgeCount; }
    // Null for a type that has no button here.
    SMButtonWidget* GetButton(velisto::SideMenuButtonType type) const;

private:
    const std::string& ViewId() const;
    void ShowTotal(bool shown);
    void AddButtonPlace(const velisto::layoutData& entry);
    void PlayIdleAnimation();

    // Width of the background that was created, in native units. Less `tabWidth`, it is how far
    // the menu slides.
    int backgroundWidth = 0;
    int tabWidth = 0;
    int tabIdleCountdown = kTabIdleUpdates;
    // Borrowed pointers; the widgets belong to this view's children.
    std::map<velisto::SideMenuButtonType, SMButtonWidget*> buttons;
    // Position in the manager's list of the type that the next holder takes.
    int nextHolderIndex = 0;
    // True from the start of an opening slide to the start of a closing one, so it runs ahead of
    // the manager's state.
    bool isOpen = false;
    bool tabIdlePlaying = false;
    int totalBadgeCount = 0;
    int idleCycleCountdown = kIdleCycleUpdates;
    IdleAnimationStatus animationStatus = IdleAnimationDone;
    // The button whose turn is next, not the one that plays.
    std::size_t idleButtonIndex = 0;
    // Shared by the buttons as their message box x, while y comes from each one's own holder.
    int messageBoxX = 0;
    int arrowWidth = 0;
    bool buttonsEnabled = true;
};

} // namespace tarnwick
