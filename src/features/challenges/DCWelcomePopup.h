#pragma once

#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

/// Explains the daily challenges; either button leads back to them.
class DCWelcomePopup : public TWPopupScreen {
public:
    /// `welcome` when shown as the feature's welcome, not for information.
    explicit DCWelcomePopup(bool welcome) : TWPopupScreen(true), welcome(welcome) {}

    bool IsWelcome() const { return welcome; }
    void LoadContent() override;
    void UnloadContent() override;
    void TryBtnAction();
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the close button's callback; the base's close stays as it is.
    void ClosePopup();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    bool welcome;
};

} // namespace tarnwick
