#pragma once

#include "display/sprites/VLSDrawable.h"
#include "engine/base/CallbackTarget.h"
#include "lobby/hud/NativeMessageBubbleDelegate.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velisto {

/// A feature button of the side menu; the value also names its widget, "SMMenuButton_" and the number.
enum SideMenuButtonType : std::int32_t {
    SideMenuDailyChallenge = 0,
    SideMenuTournament = 2,
    /// A button place that no listed type fills.
    SideMenuNoButton = 3,
};

} // namespace velisto

namespace tarnwick {

class HudMessageBubbleWidget;
class NativeWidgetHolder;
class SMMenuWidget;

enum SideMenuStates : std::int32_t {
    SideMenuHidden = 0,
    SideMenuClosed = 1,
    SideMenuOpening = 2,
    SideMenuOpen = 3,
    SideMenuClosing = 4,
};

/// The side menu's one owner: its buttons, badge counts and state, when it is made, shown, opened and destroyed, and
/// the bubbles that point at its buttons. Its views are native, made in a holder for each orientation. The game
/// singleton makes a new one for each loading. Main loop only.
class TWSideMenuManager : public virtual CallbackTarget, public NativeMessageBubbleDelegate {
public:
    static constexpr const char* kToasterShownKey = "DC_TOASTER_SHOWN";

    TWSideMenuManager();
    ~TWSideMenuManager() override;

    bool getCreateSideMenuOnMachineLoad() const { return createSideMenuOnMachineLoad; }
    void setCreateSideMenuOnMachineLoad(bool create) { createSideMenuOnMachineLoad = create; }
    /// While set, screen reveals and removals leave the menu alone.
    bool getEnableManualMode() const { return manualMode; }
    void setEnableManualMode(bool manual) { manualMode = manual; }
    /// Whether the menu's buttons are enabled.
    bool getSideMenuStatus() const { return sideMenuStatus; }
    void setSideMenuStatus(bool enabled) { sideMenuStatus = enabled; }
    /// A screen that covers the lobby's (the day's bonus) holds the menu hidden while it is on show: `ShowSideMenu`
    /// leaves it hidden until every hold is released, whatever popups close over that screen.
    void HoldHidden() { ++hiddenHolds; }
    void ReleaseHidden() {
        if (hiddenHolds > 0) --hiddenHolds;
    }
    bool getForceHideSideMenu() const { return forceHideSideMenu; }
    void setForceHideSideMenu(bool hide) { forceHideSideMenu = hide; }

    SideMenuStates GetSideMenuState() const { return sideMenuState; }
    int GetBadgeCount() const { return totalBadgeCount; }
    int GetMenuButtonBadgeCount(velisto::SideMenuButtonType type) const;
    const std::vector<velisto::SideMenuButtonType>& GetButtonType() const { return buttonTypes; }
    bool HaveButtonOnSideMenu(velisto::SideMenuButtonType type) const;
    int GetMessageBoxPositionX(velisto::SideMenuButtonType type) const;
    int GetMessageBoxPositionY(velisto::SideMenuButtonType type) const;
    void SetSMMenuWidget(SMMenuWidget* menu) { currentMenu = menu; }
    SMMenuWidget* GetCurrentMenu() const { return currentMenu; }
    HudMessageBubbleWidget* GetCurrentProgressBubble() const { return currentProgressBubble; }

    // The button list.
    void InitialiseSideMenu(const std::vector<velisto::SideMenuButtonType>& types) { buttonTypes = types; }
    void AddToSideMenu(velisto::SideMenuButtonType type) { buttonTypes.push_back(type); }
    void CheckAndAddSidemenuButtons();

    // Making and removing the menu.
    void CreateSideMenu(bool portrait, bool show);
    /// Keeps the holders for a later `CreateSideMenu`.
    void RemoveSideMenu();
    void DestroySideMenu();
    /// Keeps the total badge count.
    void ClearSideMenu();
    void UpdateSideMenu();
    void BringNativeViewToFront();

    // Showing and hiding.
    void ShowSideMenu();
    void HideSideMenu();
    void TWPopupOpened();
    void TWPopupClosed();
    void ScreenRevealed();
    void ScreenRemoved();

    // Opening and closing.
    void OpenSideMenu();
    void CloseSideMenu();
    /// The back key closes the open menu before it does anything else, as it closes any drawer of a phone; true when
    /// it did.
    bool CloseForBackKey();
    /// The menu's report of a finished slide.
    void UpdateState(SideMenuStates state);
    void ShowCustomAnimationInSlideMenu(velisto::SideMenuButtonType type, int value);
    void DisableButtonsInSideMenu();
    void EnableButtonsInSideMenu();

    // Badges. A decrement of 0 resets.
    void IncrementSideMenuBadgeCount(int amount, velisto::SideMenuButtonType type);
    void DecrementSideMenuBadgeCount(int amount, velisto::SideMenuButtonType type);

    // Bubbles, one at a time together with the HUD's.
    void ShowToaster(velisto::SideMenuButtonType type);
    void ShowSideMenuMessageBubble(velisto::SideMenuButtonType type, const std::string& text, std::int64_t duration,
                                   bool closeAfter);
    bool HideToaster();
    void RemovingMessageBubble(HudMessageBubbleWidget* bubble) override;
    void ShowSideMenuProgress(const std::string& message, bool showMeter, const std::string& targetText,
                              const std::string& currentText, float progress);

    const std::vector<HudMessageBubbleWidget*>& GetMessageBubbles() const { return messageBubbles; }

private:
    void MakeHolder(bool portrait);

    std::vector<velisto::SideMenuButtonType> buttonTypes;
    NativeWidgetHolder* currentHolder = nullptr;
    velisto::Owned<NativeWidgetHolder> portraitHolder;
    velisto::Owned<NativeWidgetHolder> landscapeHolder;
    std::vector<HudMessageBubbleWidget*> messageBubbles;
    HudMessageBubbleWidget* currentProgressBubble = nullptr;
    HudMessageBubbleWidget* portraitProgressBubble = nullptr;
    HudMessageBubbleWidget* landscapeProgressBubble = nullptr;
    SMMenuWidget* currentMenu = nullptr;
    SMMenuWidget* portraitMenu = nullptr;
    SMMenuWidget* landscapeMenu = nullptr;
    bool menuCreated = false;
    SideMenuStates sideMenuState = SideMenuClosed;
    bool createSideMenuOnMachineLoad = true;
    bool manualMode = false;
    int hiddenHolds = 0;
    bool sideMenuStatus = true;
    bool forceHideSideMenu = false;
    bool portraitMode = false;
    bool closeAfterBubble = true;
    int totalBadgeCount = 0;
    std::map<velisto::SideMenuButtonType, int> badgeCounts;
};

} // namespace tarnwick
