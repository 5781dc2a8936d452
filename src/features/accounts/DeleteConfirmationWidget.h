#pragma once

#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

/// The last page of the deletion, once the player service has deleted the account: the player starts again as a new
/// player or leaves the app. Every way off it, the close button and the back key too, first deletes the player's data
/// on the device, so that nothing leads back to the deleted player.
class DeleteConfirmationWidget : public velisto::TWWidgetView, public velisto::TWWidgetViewParentWrapper {
public:
    DeleteConfirmationWidget() : TWWidgetView("DeleteConfirmationWidget") {}

    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    void ClosingParent() override;
    void ParentDismissed() override;
    void OnRelaunchAppBtnClicked();

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    /// False once the player has chosen: a second tap must not delete the new player's data.
    bool choosing = true;
};

} // namespace tarnwick
