/*
 * Keeps controllers in two places: a list that owns them and a map from name to weak reference,
 * which lookups go through. Removal frees the name, tells the controller, then deletes it, because
 * the first two steps still need it alive.
 */
#include "ui/widgets/TWWidgetsManager.h"

#include <algorithm>

namespace velisto {

TWWidgetsManager* TWWidgetsManager::GetInstance() {
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    static auto* const instance = new TWWidgetsManager;
    return instance;
}

void TWWidgetsManager::Adopt(std::unique_ptr<TWWidgetController> controller, const std::string& name, bool autoRemove) {
    if (!controller) return;
    const Weak<TWWidgetController> added = controllers.emplace_back(std::move(controller)).get();
    added->ControllerAdded(name, autoRemove);
    // The name is taken only after ControllerAdded, so a lookup made inside that call still finds
    // the earlier holder, if there is one.
    controllersByName[name] = added;
}

void TWWidgetsManager::RemoveController(TWWidgetController* controller) {
    if (!controller) return;
    ClearController(controller);
    controller->ControllerRemoved();
    DeleteController(controller);
}

void TWWidgetsManager::ClearController(TWWidgetController* controller) {
    if (controller) controllersByName.erase(controller->GetWidgetManagerName());
}

void TWWidgetsManager::DeleteController(TWWidgetController* controller) {
    const auto owner = std::find_if(controllers.begin(), controllers.end(),
                                    [controller](const auto& candidate) { return candidate.get() == controller; });
    // A controller that is not in the list is left alone, so a repeated call does nothing.
    if (owner == controllers.end()) return;
    // Its destructor may come back here, so it runs once the list is whole again.
    const std::unique_ptr<TWWidgetController> leaving = std::move(*owner);
    controllers.erase(owner);
}

TWWidgetController* TWWidgetsManager::Find(const std::string& name) const {
    const auto entry = controllersByName.find(name);
    return entry == controllersByName.end() ? nullptr : entry->second.Get();
}

void TWWidgetsManager::NotifyUIUpdate(const std::string& name, const std::string& message) {
    if (TWWidgetController* controller = Find(name)) controller->NotifyUIUpdate(message);
}

void TWWidgetsManager::ReloadView(const std::string& name) {
    if (TWWidgetController* controller = Find(name)) controller->ReloadView();
}

} // namespace velisto
