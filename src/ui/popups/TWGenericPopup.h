#pragma once

#include "ui/popups/TWGenericPopupConfiguration.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

/// A popup described by a record instead of a class: the shared frame in one of four sizes around a content widget.
class TWGenericPopup : public TWPopupScreen {
public:
    explicit TWGenericPopup(TWGenericPopupConfiguration configuration);

    const TWGenericPopupConfiguration& GetConfiguration() const { return configuration; }
    /// Runs when the close button or the back key closes the popup.
    void SetCloseAction(Callback action) { closeAction = std::move(action); }
    /// May be called before the content has loaded.
    void EnablePulsatingAnimationInButtons(const std::string& buttonName);
    const std::string& getIsBtnPulsating() const { return isBtnPulsating; }
    void setIsBtnPulsating(const std::string& buttonName) { isBtnPulsating = buttonName; }

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void ClosePopUp() override;
    void CloseViaNotification();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::Owned<TWGenericPopupContainerView> MakeContent();
    void LoadFrame();
    velisto::VLSDrawable* CreateFrameEntry(const velisto::LayoutEntry& entry);

    TWGenericPopupConfiguration configuration;
    std::string sizeName;
    Weak<TWGenericPopupContainerView> content;
    Weak<TWGenericPopupContainerController> contentController;
    Callback closeAction;
    /// The button that is to pulse once the content exists.
    std::string isBtnPulsating;
};

} // namespace tarnwick
