#pragma once

#include "ui/widgets/TWWidgetController.h"

namespace tarnwick {

class TWGenericPopup;
struct TWGenericPopupConfiguration;

/// The content's way back to its popup.
class TWGenericPopupContainerModel : public velisto::TWWidgetModel {
public:
    TWGenericPopup* getPopup() const { return popup; }
    void setPopup(TWGenericPopup* host);

private:
    Weak<TWGenericPopup> popup;
};

/// The content of a generic popup: labels that show the popup text of their own name, and buttons wired from the
/// popup's configuration. A derived view falls back to this class's `CreateEntry`, and calls its `OnInitcompleted`.
class TWGenericPopupContainerView : public velisto::TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

    void OnInitcompleted() override;
    void EnablePulsatingAnimationInButtons(const std::string& buttonName);

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
    /// Null until the popup has loaded.
    TWGenericPopup* GetPopup() const;

private:
    void AnnounceCoinTarget(const velisto::LayoutEntry& entry) const;
    void WireButtons(const TWGenericPopupConfiguration& configuration);
    void WireGenericButtons(const TWGenericPopupConfiguration& configuration);
};

class TWGenericPopupContainerController : public velisto::TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;
};

} // namespace tarnwick
