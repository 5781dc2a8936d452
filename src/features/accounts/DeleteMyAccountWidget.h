#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class TWButton;

/// The request to delete the player's account: three confirmations to tick, the delete button and, when the app
/// allows it, the link that cancels a store subscription. Only the player service's confirmation leads on.
class DeleteMyAccountWidget : public velisto::TWWidgetView,
                              public velisto::TWWidgetViewParentWrapper,
                              public TWUserDataUIRefreshDelegate {
public:
    explicit DeleteMyAccountWidget(bool unsubscribeEnabled)
        : TWWidgetView("DeleteMyAccountWidget"), unsubscribeEnabled(unsubscribeEnabled) {}

    static velisto::Owned<velisto::TWWidgetView> Create(bool showsUnsubscribeLink);

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void ClosingParent() override;
    void ParentDismissed() override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    void SelectRadio(TWButton* sender);
    void OnDeleteButtonClicked(TWButton* sender);
    void OnUnsubscribeBtnClicked();

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    bool AllSelected() const { return radioButtonSelected && radioButton1Selected && radioButton2Selected; }

    bool unsubscribeEnabled;
    bool radioButtonSelected = false;
    bool radioButton1Selected = false;
    bool radioButton2Selected = false;
    /// The close is reported once, whether by the close button or the back key.
    bool closeReported = false;
};

} // namespace tarnwick
