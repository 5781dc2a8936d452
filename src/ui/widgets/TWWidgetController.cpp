/*
 * Refreshes a view at intervals by counting updates, and undoes the links between view, controller
 * and widgets manager when one of them goes. The manager's name is kept from `ControllerAdded` to
 * `ControllerRemoved`, and the destructor uses it to tell whether there is still a registration to
 * clear.
 */
#include "ui/widgets/TWWidgetController.h"

#include "ui/widgets/TWWidgetsManager.h"

namespace velisto {

TWWidgetController::TWWidgetController(TWWidgetModel* model, TWWidgetView* view, std::string name)
    : controllerName(std::move(name)), model(model), view(view) {
    if (view) view->SetController(this);
}

TWWidgetController::~TWWidgetController() {
    if (autoRemove && !widgetManagerName.empty()) TWWidgetsManager::GetInstance()->ClearController(this);
}

void TWWidgetController::RefreshUIOnUpdate(long long) {
    // Calls 1 to 59 only count down from 60, and call 60 refreshes. A direct `RefreshUI` starts
    // the count again.
    if (refreshCountdown != 0 && --refreshCountdown == 0) RefreshUI();
}

void TWWidgetController::RefreshUI() {
    // The view's hooks may remove the widget, and this controller with it.
    refreshCountdown = kUpdatesPerRefresh;
    // A local copy, as the member is gone once a hook has deleted this controller.
    const Weak<TWWidgetView> refreshed = view;
    if (refreshed) refreshed->LazyLoadInUpdate();
    if (refreshed) refreshed->UpdateWidgets();
}

void TWWidgetController::NotifyUIUpdate(const std::string& message) {
    if (view) view->NotifyUIUpdate(message);
}

void TWWidgetController::ReloadView() {
    if (view) view->ReloadView();
}

void TWWidgetController::ControllerAdded(std::string name, bool removeWithView) {
    widgetManagerName = std::move(name);
    autoRemove = removeWithView;
    OnControllerAdded();
}

void TWWidgetController::ControllerRemoved() {
    if (view) view->SetController(nullptr);
    widgetManagerName.clear();
    OnControllerRemoved();
}

void TWWidgetController::AuotRemove() {
    if (!autoRemove) return;
    if (view) view->SetController(nullptr);
    OnControllerRemoved();
    // Comes last, since no member may be touched after the deletion.
    TWWidgetsManager::GetInstance()->DeleteController(this);
}

} // namespace velisto
