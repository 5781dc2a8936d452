#pragma once

#include "lobby/icons/TWIconContainerData.h"
#include "lobby/icons/TWIconsContainerModel.h"
#include "lobby/icons/TWIconsContainerView.h"
#include "ui/widgets/TWWidgetController.h"

namespace tarnwick {

/// The controller of an icon container, and the factory of its model and view:
///
///     auto [model, view] = TWGenericIconsController::CreateIconContainers(description);
///     view->InitWithLayoutData(entry);
///     view->initWithModel(std::move(model));
///     TWWidgetsManager::Register<TWGenericIconsController>(view.get(), description->controllerName, false);
class TWGenericIconsController : public velisto::TWWidgetController {
public:
    using IconContainer = std::pair<std::unique_ptr<TWIconsContainerModel>, velisto::Owned<TWIconsContainerView>>;

    using TWWidgetController::TWWidgetController;

    /// Both configured, but not yet joined. Both are null for a null description.
    static IconContainer CreateIconContainers(const TWIconContainerData* description);

    /// Taps are the business of each icon's model.
    void OnIconTapped(const std::string& /*machineId*/, TWMachineCategory) {}
};

} // namespace tarnwick
