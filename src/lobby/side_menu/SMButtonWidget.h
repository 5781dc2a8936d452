#pragma once

#include "lobby/hud/TWNativeUIBridge.h"
#include "lobby/side_menu/SMMenuWidgetDelegate.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

class SMButtonModel : public velisto::TWWidgetModel {
public:
    std::string viewId;
};

/// A feature button of the side menu, in a native view of its own inside the menu's. It plays an idle animation when
/// the menu's cycle reaches it and a custom one when its feature asks for attention, and tells the menu of both.
class SMButtonWidget : public velisto::TWWidgetView, public TWNativeUIBridgeDelegate {
public:
    using TWWidgetView::TWWidgetView;

    int getMsgBoxPositionX() const { return msgBoxPositionX; }
    void setMsgBoxPositionX(int x) { msgBoxPositionX = x; }
    int getMsgBoxPositionY() const { return msgBoxPositionY; }
    void setMsgBoxPositionY(int y) { msgBoxPositionY = y; }

    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override;
    void AnimationDelegate(std::string) override {}
    void TriggerButtonClick(std::string) override {}
    virtual void IncrementSideMenuBadgeCount(int) {}
    virtual void DecrementSideMenuBadgeCount(int) {}
    virtual void PlayIdleAnimation(SMMenuWidgetDelegate* delegate) { menuDelegate = delegate; }
    virtual void PlayCustomAnimation(int, SMMenuWidgetDelegate* delegate) { menuDelegate = delegate; }
    virtual void UpdateBadgeCount() {}
    virtual void UpdateNotificationBadgeCount() {}

    void OnInitcompleted() override;
    void OnViewLoad() override {}
    void OnViewUpdate() override {}
    void OnViewUnload() override;
    void DisableButtonsInSideMenu();
    void EnableButtonsInSideMenu();

protected:
    const std::string& ViewId() const;
    void ShowItem(const char* item, bool visible);
    /// Pauses a waiting cycle, or restarts a running one.
    void ReportCustomStart();
    void Report(IdleAnimationStatus status, bool closeMenu);

    SMMenuWidgetDelegate* menuDelegate = nullptr;
    int msgBoxPositionX = 0;
    int msgBoxPositionY = 0;
};

/// The daily challenge's button, with a badge of the completed challenges whose rewards wait.
class SMQuestButtonWidget : public SMButtonWidget {
public:
    SMQuestButtonWidget();

    void TriggerButtonClick(std::string itemId) override;
    void AnimationDelegate(std::string animationName) override;
    void IncrementSideMenuBadgeCount(int amount) override;
    void DecrementSideMenuBadgeCount(int amount) override;
    void PlayIdleAnimation(SMMenuWidgetDelegate* delegate) override;
    void PlayCustomAnimation(int value, SMMenuWidgetDelegate* delegate) override;
    void UpdateBadgeCount() override;
    void UpdateNotificationBadgeCount() override;
    int GetBadgeCount() const { return badgeCount; }

private:
    void ShowBadge(bool shown);
    int badgeCount = 0;
};

/// The tournament's button. It has no badge.
class SMTournamentButtonWidget : public SMButtonWidget {
public:
    SMTournamentButtonWidget() : SMButtonWidget("SMTournamentButtonWidget") {}

    void TriggerButtonClick(std::string itemId) override;
    void AnimationDelegate(std::string animationName) override;
    void PlayIdleAnimation(SMMenuWidgetDelegate* delegate) override;
    void PlayCustomAnimation(int value, SMMenuWidgetDelegate* delegate) override;
};

} // namespace tarnwick
