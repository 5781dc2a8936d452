#pragma once

#include "ui/popups/TWGenericPopupContainer.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class EngineString;

namespace tarnwick {

class TWButton;
class TWStatsContentInfoWidgetView;

/// The model of the player's profile. The views read what they show from the player record themselves.
class TWPlayerStatsPopupWidgetModel : public TWGenericPopupContainerModel {
public:
    static constexpr const char* _fontConfigFile = "TWPlayerStatsPopupWidgetView.json";
};

/// The player's profile: the player's card over one tab of statistics a family of games. The layout decides which
/// tabs there are; exactly one tab's content shows at a time, and its button shows as selected.
class TWPlayerStatsPopupWidgetView : public TWGenericPopupContainerView {
public:
    static constexpr std::size_t kFamilies = 9;

    /// The source screen labels the profile's analytics; the initial tab is a machine type, 0 for slots.
    TWPlayerStatsPopupWidgetView(const std::string& widgetId, std::string sourceScreen, int initialTab,
                                 int favouritesCount);
    ~TWPlayerStatsPopupWidgetView() override;

    void OnInitcompleted() override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;

    /// The callback of every tab button, with the tab's entry name.
    void TabSwitch(EngineString* tabName);
    void DisableInactiveTabs(const std::string& tabName);
    void HideAllTabs();
    void initialiseTabs();
    /// Hooks for a layout that needs more than the tabs: they do nothing here.
    void CreateNewTab(int /*type*/) {}
    void BBBJTab(const EngineRect& /*area*/) {}
    void CloseAction();

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    VLSDrawable* AddPlayerCard(const velisto::LayoutEntry& entry);
    VLSDrawable* AddTab(const velisto::LayoutEntry& entry);
    EnginePoint ContentOrigin() const;
    void ReportGUI(const std::string& action, const std::string& other) const;

    std::string sourceScreen;
    int initialTabType;
    int favouritesCount;
    std::optional<EngineRect> tabsArea;
    std::vector<Weak<TWButton>> tabList;
    std::array<Weak<TWButton>, kFamilies> tabButtons;
    std::array<Weak<TWStatsContentInfoWidgetView>, kFamilies> contentViews;
    /// The content views wait here from their tab's entry until the tabs are initialised.
    std::array<velisto::Owned<TWStatsContentInfoWidgetView>, kFamilies> unplacedViews;
};

} // namespace tarnwick
