#pragma once

#include "ui/widgets/TWWidgetController.h"

namespace tarnwick {

/// Drives the HUD's cart button.
class TWCartButtonController : public velisto::TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;

    const std::string& getInitiatingScreen() const { return initiatingScreen; }
    void setInitiatingScreen(const std::string& value) { initiatingScreen = value; }

private:
    std::string initiatingScreen;
};

} // namespace tarnwick
