#pragma once

#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

class GParlorWidgetModel : public velisto::TWWidgetModel {};

/// The lobby's button into the lounge, with its lock and its pot.
class GParlorWidgetView : public velisto::TWWidgetView {
public:
    GParlorWidgetView(std::string widgetId, bool /*inLobby*/) : TWWidgetView(std::move(widgetId)) {}

    /// What a tap on the unlocked button does.
    void SetTapCallback(Callback action) { tapAction = std::move(action); }
    void RefreshGPWidgetView();

private:
    Callback tapAction;
};

class GParlorWidgetController : public velisto::TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;
};

} // namespace tarnwick
