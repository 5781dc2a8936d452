#pragma once

#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

/// Explains the daily challenges; either button leads back to them.
class DCWelcomePopup : public TWPopupScreen {
public:
    /// `welcome` when shown as the feature's welcome, not for information.
    explicit DCWelcomePopup(bool welcome) : welcome(welcome) {}

    bool IsWelcome() const { return welcome; }
    void LoadContent() override;

private:
    bool welcome;
};

} // namespace tarnwick
