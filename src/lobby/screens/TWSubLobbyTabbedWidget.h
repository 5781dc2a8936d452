#pragma once

#include "engine/base/EngineDictionary.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"

#include <map>
#include <vector>

namespace tarnwick {

class TWIconsContainerView;

class TWSubLobbyTabbedWidgetModel : public velisto::TWWidgetModel {
public:
    /// The source holds a `TWIconContainerData` for each tab, under the name of the layout entry that places it.
    TWSubLobbyTabbedWidgetModel(EngineDictionary* widgetDataSource, int tabID)
        : widgetDataSource(widgetDataSource), tabID(tabID) {}

    EngineDictionary* GetWidgetDataSource() const { return widgetDataSource; }
    /// The tab to select first.
    int GetTabID() const { return tabID; }
    void SetTabID(int index) { tabID = index; }

private:
    Ref<EngineDictionary> widgetDataSource;
    int tabID;
};

/// Several icon containers in one place, with a row of buttons that choose the one on show. The game's machine subtype
/// remembers the choice. The layout lists buttons, titles and containers in the same order, and a tab's badge before
/// its container.
class TWSubLobbyTabbedWidgetView : public velisto::TWWidgetView {
public:
    TWSubLobbyTabbedWidgetView(std::string widgetId, bool panOnFirstShow);

    /// Whether the first tab shown pans back to its start: not when the player comes back from a machine.
    bool getPanOnFirstShow() const { return panOnFirstShow; }

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;

    void TabButtonClicked(int index);
    /// A tab button's callback, with the index as text.
    void TabTapped(EngineObject* index);
    void OnVIPTierUpgrade();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    TWButton* AddTabButton(const velisto::LayoutEntry& entry);
    TWIconsContainerView* AddContainer(const velisto::LayoutEntry& entry);
    /// Null for a tab without machines.
    TWIconsContainerView* ContainerAt(int index) const;
    void ShowTab(int index, bool selected);
    velisto::VLSBasicObject* FindBadge(const std::string& badgeName) const;
    void DismissBadge(const std::string& containerName);

    std::vector<Weak<TWButton>> tabButtons;
    std::vector<Weak<velisto::VLSBasicObject>> tabTitles;
    std::vector<Weak<velisto::TWWidgetController>> tabControllers;
    /// The views of `tabControllers`, slot by slot.
    std::vector<Weak<TWIconsContainerView>> tabContainers;
    std::map<std::string, Weak<velisto::VLSBasicObject>> newBadges;
    bool panOnFirstShow;
    bool subTypePublished = false;
};

class TWSubLobbyTabbedWidgetController : public velisto::TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;
};

} // namespace tarnwick
