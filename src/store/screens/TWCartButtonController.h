#pragma once

#include "ui/widgets/TWWidgetController.h"

namespace tarnwick {

/// The model of a cart button: it holds nothing.
class TWCartButtonModel : public velisto::TWWidgetModel {};

/// Drives the HUD's cart button.
class TWCartButtonController : public velisto::TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;

    const std::string& getInitiatingScreen() const { return initiatingScreen; }
    void setInitiatingScreen(const std::string& value) { initiatingScreen = value; }

    /// The cart of the running cart sale, or else the default cart.
    void OpenPurchaseCart();
    /// The running sale's popup; false, opening nothing, when no sale runs.
    bool OpenSale();
    /// The subscription offer, when the player has none yet, and the running sale queued behind it or shown at once;
    /// false when neither was shown.
    bool OpenSaleWithoutPurchaseCart();

private:
    /// Opened screens are reported under the initiating screen; an empty one is worth a loud line.
    void WarnIfUnnamed() const;

    std::string initiatingScreen;
};

} // namespace tarnwick
