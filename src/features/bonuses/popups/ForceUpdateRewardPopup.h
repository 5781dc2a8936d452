#pragma once

#include "ui/popups/TWPopupScreen.h"

namespace whitelabel {

/// Thanks a player who installed a required update with coins. Closing it collects them too.
class ForceUpdateRewardPopup : public tarnwick::TWPopupScreen {
public:
    void LoadContent() override;
    void ClosePopUp() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void CollectButtonPressed();

    Weak<tarnwick::TWButton> collectButton;
    bool collected = false;
};

} // namespace whitelabel
