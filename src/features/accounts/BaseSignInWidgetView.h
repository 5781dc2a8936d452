#pragma once

#include "features/accounts/AccountForms.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace velisto {
class TWBMFontLabel;
}

namespace tarnwick {

class BaseSignInWidgetController : public velisto::TWWidgetController {
public:
    static constexpr const char* kName = "BaseSignInWidgetController";
    using TWWidgetController::TWWidgetController;
};

/// The frame of the manage-account popup: its title and, once the player has collected the reward for connecting,
/// the player's id and the app's version; before that, the coins that connecting pays.
class BaseSignInWidgetView : public velisto::TWWidgetView,
                             public velisto::TWWidgetViewParentWrapper,
                             public accounts::AccountPanel {
public:
    static constexpr const char* kWidgetName = "BaseSignInWidget";

    static velisto::Owned<velisto::TWWidgetView> Create();

    BaseSignInWidgetView() : TWWidgetView(kWidgetName) {}

    void OnInitcompleted() override;
    /// The reward may be collected while the popup is open, behind the popup that pays it.
    void OnViewUpdate() override;
    void OnViewUnload() override;
    void ClosingParent() override;
    /// Chooses between the two headers; the player record decides each time.
    void ArrangeLayoutObjects() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ShowLabel(velisto::TWBMFontLabel* label, bool visible, const std::string& text = {}) const;

    Weak<velisto::TWBMFontLabel> titleLabel;
    Weak<velisto::TWBMFontLabel> userIdLabel;
    Weak<velisto::TWBMFontLabel> versionLabel;
    Weak<velisto::TWBMFontLabel> coinValueLabel;
    bool isLoaded = false;
    bool showsOffer = false;
};

} // namespace tarnwick
