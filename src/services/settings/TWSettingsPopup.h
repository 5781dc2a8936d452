#pragma once

#include "services/settings/TWSettingsWidget.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

class TWSettingsPopupDelegate;

/// Hosts the settings widget, and hands what the app must decide (support, restore, "like") to the app's delegate.
class TWSettingsPopup : public TWPopupScreen, public velisto::TWSettingsWidgetViewDelegate {
public:
    /// The delegate may be null.
    TWSettingsPopup(TWSettingsPopupDelegate* delegate, std::string termsUrl, std::string privacyUrl,
                    bool consumablePacksPresent);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    /// The back key leaves the settings open.
    void HandleBackButton() override {}

    void NotifySettingsClose() override;
    void OpenPlayerSupport() override;
    void RestorePurchase() override;
    void VolumeUpdated(bool music, bool effects) override;
    void FeatureUpdated(const std::string& feature, bool on) override;
    void LikeUsTapped() override;
    void RateUsTapped() override;

private:
    Weak<TWSettingsPopupDelegate> delegate;
    std::string termsUrl;
    std::string privacyUrl;
    bool consumablePacksPresent;
    Weak<velisto::TWSettingsWidgetController> controller;
};

} // namespace tarnwick
