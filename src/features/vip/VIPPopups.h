#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

/// A popup that is one VIP layout; every button closes it.
class VIPPopupScreen : public SCCPopupScreen {
public:
    void LoadContent() override;

protected:
    explicit VIPPopupScreen(const char* layout) : SCCPopupScreen(true), layout(layout) {}

    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    const char* layout;
};

/// Announces a newly reached tier.
class VIPTierUpPopup : public VIPPopupScreen {
public:
    VIPTierUpPopup() : VIPPopupScreen("VIPTierUpPopup") {}

    void LoadContent() override;
    /// By the player: the tier has been told.
    void ClosePopUp() override;

private:
    bool told = false;
};

/// Greets the player on the first visit to the VIP room.
class VIPWelcomePopup : public VIPPopupScreen {
public:
    VIPWelcomePopup() : VIPPopupScreen("VIPWelcomePopup") {}
};

/// What each tier takes and gives.
class VIPBenefitsPopup : public VIPPopupScreen {
public:
    VIPBenefitsPopup() : VIPPopupScreen("VIPBenefitsPopup") {}
};

} // namespace sunnyCove
