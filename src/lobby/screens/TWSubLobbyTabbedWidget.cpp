/*
 * Shows one of several icon containers at a time, chosen by a row of tab buttons. While the layout
 * is read, CreateEntry appends buttons, titles and containers to separate lists, and the position
 * in the list ties them together as one tab. OnInitcompleted then opens the first tab, and later
 * taps reach TabButtonClicked, which passes each tab that has a container to ShowTab. The lists
 * hold weak references, so entries are tested before use, and OnViewUnload takes back the
 * registrations made along the way.
 */
#include "lobby/screens/TWSubLobbyTabbedWidget.h"

#include "core/TWGame.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/icons/TWGenericIconsController.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {

namespace {

constexpr const char* kVipTierUpdated = "TW_VIP_TIER_UPDATED";
constexpr const char* kMachinesAfterSync = "UpdateMachineAfterFBSync";

/// "FavoritesWidgetScroller" gives "FavoritesNewBadge".
std::string BadgeNameFor(std::string containerName) {
    // A name without "WidgetScroller" is kept whole and only gets the suffix.
    if (const auto at = containerName.find("WidgetScroller"); at != std::string::npos)
        containerName.erase(at, std::char_traits<char>::length("WidgetScroller"));
    return containerName + "NewBadge";
}

} // namespace

TWSubLobbyTabbedWidgetView::TWSubLobbyTabbedWidgetView(std::string widgetId, bool panOnFirstShow)
    : TWWidgetView(std::move(widgetId)), panOnFirstShow(panOnFirstShow) {}

velisto::VLSDrawable* TWSubLobbyTabbedWidgetView::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Tab") return AddTabButton(entry);
    if (entry.type == "Title") {
        auto* title = AddSprite(entry);
        title->SetVisible(false);
        tabTitles.emplace_back(title);
        return title;
    }
    if (entry.type == "NewBadge") {
        auto* badge = AddSprite(entry);
        badge->SetVisible(false);
        // Badges are found by name and not by position. If two entries share a name, emplace keeps
        // the first, and the second stays hidden.
        newBadges.emplace(entry.name, badge);
        return badge;
    }
    if (entry.NameContains("WidgetScroller")) return AddContainer(entry);
    return nullptr;
}

TWButton* TWSubLobbyTabbedWidgetView::AddTabButton(const velisto::LayoutEntry& entry) {
    auto* button = AddButton(entry, {this, &TWSubLobbyTabbedWidgetView::TabTapped});
    button->setButtonID(entry.name);
    // The size is read before the button is appended, so the first button gets 0, the second 1.
    // TabTapped turns the text back into this index.
    button->setCallbackValue(velisto::VLSString::createWithInt(static_cast<int>(tabButtons.size())));
    tabButtons.emplace_back(button);
    // Grey and disabled is the state of a tab without machines. ShowTab turns the button white,
    // but TabButtonClicked calls it only for tabs that have a container.
    button->SetColor(0.5f, 0.5f, 0.5f, 1.0f);
    button->DisableButton();
    button->SetFrame(0);
    return button;
}

TWIconsContainerView* TWSubLobbyTabbedWidgetView::AddContainer(const velisto::LayoutEntry& entry) {
    const auto* model = GetModel<TWSubLobbyTabbedWidgetModel>();
    EngineDictionary* source = model ? model->GetWidgetDataSource() : nullptr;
    const auto* description = source ? dynamic_cast<const TWIconContainerData*>(source->Get(entry.name)) : nullptr;
    // A tab needs a dictionary or a sheet to draw machines from. Without either, or without a
    // description of the right type, empty slots go into both lists. Leaving them out would shift
    // the later containers: with tab 1 empty, the container of tab 2 would answer to button 1.
    if (!description || (!description->machineDictionary && description->machineSheet.empty())) {
        tabControllers.emplace_back();
        tabContainers.emplace_back();
        return nullptr;
    }
    auto [containerModel, containerView] = TWGenericIconsController::CreateIconContainers(description);
    if (!containerView) {
        tabControllers.emplace_back();
        tabContainers.emplace_back();
        return nullptr;
    }
    containerView->RunRowOnToTheRight();
    containerView->initWithModel(std::move(containerModel));
    containerView->InitWithLayoutData(entry);
    containerView->SetElasticity(true);
    // The controller and the weak reference take the raw pointer here, before the view is moved
    // away below.
    tabControllers.emplace_back(velisto::TWWidgetsManager::Register<TWGenericIconsController>(
        containerView.get(), description->controllerName, false));
    tabContainers.emplace_back(containerView.get());
    // Each container starts hidden; ShowTab reveals the selected one.
    containerView->SetVisibility(false);
    TWIconsContainerView* added = AddTouchableWidget(std::move(containerView));
    if (description->showNewBadge) {
        // The badge is looked up at this moment, so one that the layout lists after its container
        // would not be found and would stay hidden.
        if (velisto::VLSBasicObject* badge = FindBadge(BadgeNameFor(entry.name))) badge->SetVisible(true);
    }
    return added;
}

void TWSubLobbyTabbedWidgetView::OnInitcompleted() {
    const auto* model = GetModel<TWSubLobbyTabbedWidgetModel>();
    const int stored = model ? model->GetTabID() : 0;
    // The stored tab may have no machines. Then the first tab that has a container opens instead,
    // without the pan: with containers only at 1 and 3 and a stored 0, tab 1 opens. If no tab has
    // a container, nothing is selected.
    if (TWIconsContainerView* container = ContainerAt(stored)) {
        TabButtonClicked(stored);
        if (panOnFirstShow) container->PanPageToMin("EaseOutQuad", 150, 3, 0);
    } else {
        for (int index = 0; index < static_cast<int>(tabControllers.size()); ++index) {
            if (!ContainerAt(index)) continue;
            TabButtonClicked(index);
            break;
        }
    }
    velisto::Observe(kVipTierUpdated, this, &TWSubLobbyTabbedWidgetView::OnVIPTierUpgrade);
    // Both notifications share one handler, since either calls for the same refresh of the icons.
    velisto::Observe(kMachinesAfterSync, this, &TWSubLobbyTabbedWidgetView::OnVIPTierUpgrade);
}

void TWSubLobbyTabbedWidgetView::TabTapped(EngineObject* index) {
    if (index) TabButtonClicked(tree::Int(index));
}

void TWSubLobbyTabbedWidgetView::TabButtonClicked(int index) {
    TWGame::GetInstance()->setCurrentMachineSubType(std::to_string(index));
    for (int tab = 0; tab < static_cast<int>(tabButtons.size()); ++tab) {
        // ContainerAt also checks the range, so a button beyond the end of the container list is
        // skipped.
        if (ContainerAt(tab)) ShowTab(tab, tab == index);
    }
}

void TWSubLobbyTabbedWidgetView::ShowTab(int index, bool selected) {
    // The caller must have checked that the index is within tabButtons and that ContainerAt gives
    // a container, which is used below without a test. Titles may be fewer than tabs, so their
    // range is checked here.
    TWButton* button = tabButtons[static_cast<std::size_t>(index)].Get();
    TWIconsContainerView* container = ContainerAt(index);
    velisto::VLSBasicObject* title =
        static_cast<std::size_t>(index) < tabTitles.size() ? tabTitles[static_cast<std::size_t>(index)].Get() : nullptr;
    if (button) {
        button->SetColor(1, 1, 1, 1);
        // The tab on show cannot be tapped again.
        if (selected)
            button->DisableButton();
        else
            button->EnableButton();
    }
    if (title) title->SetVisible(selected);
    container->SetVisibility(selected);
    // The rest applies to the tab on show alone; without this return, the hidden tabs would
    // overwrite the current lobby tab and lose their badges unseen.
    if (!selected) return;
    if (button) TWMachineManager::GetInstance()->setCurrentLobbyTab(button->getButtonID());
    DismissBadge(container->getName());
}

void TWSubLobbyTabbedWidgetView::DismissBadge(const std::string& containerName) {
    const std::string badgeName = BadgeNameFor(containerName);
    velisto::VLSBasicObject* badge = FindBadge(badgeName);
    // A badge that is missing or already hidden ends the call, so switching between tabs does not
    // write to the defaults each time.
    if (!badge || !badge->IsVisible()) return;
    badge->SetVisible(false);
    velisto::VLSUserDefaults* defaults = velisto::VLSUserDefaults::standardUserDefaults();
    // The badge's name is also the key, for example "FavoritesNewBadge", and true records that the
    // tab has been opened.
    defaults->setBool(true, badgeName);
    defaults->safeSynchronize();
}

velisto::VLSBasicObject* TWSubLobbyTabbedWidgetView::FindBadge(const std::string& badgeName) const {
    const auto badge = newBadges.find(badgeName);
    return badge == newBadges.end() ? nullptr : badge->second.Get();
}

TWIconsContainerView* TWSubLobbyTabbedWidgetView::ContainerAt(int index) const {
    // Both lists grow and are cleared together, so the size of one bounds the other.
    if (index < 0 || static_cast<std::size_t>(index) >= tabControllers.size()) return nullptr;
    const auto slot = static_cast<std::size_t>(index);
    // A container counts only while its controller is alive; otherwise the tab is treated as
    // empty.
    return tabControllers[slot] ? tabContainers[slot].Get() : nullptr;
}

void TWSubLobbyTabbedWidgetView::OnViewUpdate() {
    if (!subTypePublished) {
        const auto* model = GetModel<TWSubLobbyTabbedWidgetModel>();
        TWGame::GetInstance()->setCurrentMachineSubType(std::to_string(model ? model->GetTabID() : 0));
        subTypePublished = true;
    }
    for (const Weak<velisto::TWWidgetController>& controller : tabControllers) {
        if (controller) controller->RefreshUI();
    }
}

void TWSubLobbyTabbedWidgetView::OnVIPTierUpgrade() {
    // Hidden containers are refreshed too, so a tab opened later already shows the new state.
    for (int index = 0; index < static_cast<int>(tabControllers.size()); ++index) {
        if (TWIconsContainerView* container = ContainerAt(index)) {
            container->UpdateContainerWidgets();
            container->UpdateJackpotWidgets();
        }
    }
}

void TWSubLobbyTabbedWidgetView::OnViewUnload() {
    for (const Weak<velisto::TWWidgetController>& controller : tabControllers)
        velisto::TWWidgetsManager::GetInstance()->RemoveController(controller.Get());
    // With the lists empty, ContainerAt returns null for every index, so a late call finds no
    // container to touch.
    tabControllers.clear();
    tabContainers.clear();
    velisto::StopObserving(kVipTierUpdated, this);
    velisto::StopObserving(kMachinesAfterSync, this);
    TWMachineManager::GetInstance()->setCurrentLobbyTab("");
}

} // namespace tarnwick
