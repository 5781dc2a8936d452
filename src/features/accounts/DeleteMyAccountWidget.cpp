/*
 * Runs the page on which the player confirms the deletion of the account. Each tap on a radio
 * button reads all three states again and sets the delete button to match. The delete button only
 * sends the request; the page moves on in UpdateUIAfterFetchingData, when the service reports
 * success under the deletion tag. OnViewUnload takes the page off the service's list of delegates.
 */
#include "features/accounts/DeleteMyAccountWidget.h"

#include "casino/CasinoAccess.h"
#include "features/accounts/AccountDeletion.h"
#include "foundation/TreeReaders.h"
#include "services/device/TWGenericUtils.h"
#include "ui/widgets/TWRadioButton.h"

namespace tarnwick {

using namespace velisto;

namespace {

// Both the test of an incoming reply and the removal of the delegate use this tag, so the two must
// stay the same.
constexpr const char* kDeletionTag = "DeleteMyAccount";
constexpr const char* kDeleteButton = "DeleteBtn";
constexpr const char* kUnsubscribeButton = "UnsubscribeBtn";
/// Opened only here, once the player service has deleted the account.
constexpr const char* kFinalPopup = "DeleteConfirmationPopup";

bool IsSelected(const LayoutBuilder& page, const char* radioName) {
    const auto* radio = page.GetLayoutObjectByName<TWRadioButton>(radioName);
    // A radio button missing from the layout counts as not ticked, which keeps the delete button
    // disabled.
    return radio && radio->GetSelectionState();
}

} // namespace

velisto::Owned<TWWidgetView> DeleteMyAccountWidget::Create(bool showsUnsubscribeLink) {
    return MakeWidget<DeleteMyAccountWidget>(deletion::MakePageModel("DeleteMyAccountWidget_layout_widget"),
                                             showsUnsubscribeLink);
}

VLSDrawable* DeleteMyAccountWidget::CreateEntry(const LayoutEntry& entry) {
    const bool subscribed = whitelabel::PlayerService().GetSubscriptionActive();
    return Build(
        entry,
        {
            {"Button", kDeleteButton, AsButton({this, &DeleteMyAccountWidget::OnDeleteButtonClicked})},
            {"Button", kUnsubscribeButton,
             [this, subscribed](const LayoutEntry& link) {
                 // Without an active subscription there is nothing to cancel, so no button is made
                 // for the entry.
                 return subscribed ? AddButton(link, {this, &DeleteMyAccountWidget::OnUnsubscribeBtnClicked}) : nullptr;
             }},
            {"Animation", "RadioButton", AsButton<TWRadioButton>({this, &DeleteMyAccountWidget::SelectRadio})},
            {"Animation", "RadioButton1", AsButton<TWRadioButton>({this, &DeleteMyAccountWidget::SelectRadio})},
            {"Animation", "RadioButton2", AsButton<TWRadioButton>({this, &DeleteMyAccountWidget::SelectRadio})},
            {"Label", "*",
             [this](const LayoutEntry& label) {
                 return deletion::AddPageText(*this, label,
                                              {{"Title1", "DeleteMyAccountTitle"},
                                               {"Message5", "DeleteMyAccountMessage1"},
                                               {"Message6", "DeleteMyAccountMessage2"},
                                               {"Message7", "DeleteMyAccountMessage3"}});
             }},
        });
}

// No confirmation is ticked yet, so the delete button starts disabled. The link needs both an
// active subscription and the app's permission.
void DeleteMyAccountWidget::OnInitcompleted() {
    SetButtonEnabled(kDeleteButton, false);
    SetObjectVisible(kUnsubscribeButton, whitelabel::PlayerService().GetSubscriptionActive() && unsubscribeEnabled);
}

// The delete request hands `this` to the service, so a reply that comes after the page has gone
// must not find it there.
void DeleteMyAccountWidget::OnViewUnload() { whitelabel::PlayerService().RemoveUIRefreshDelegate(kDeletionTag, this); }

// The sender is not needed, since all three states are read again. Unticking one therefore
// disables the button: true, true and false give false.
void DeleteMyAccountWidget::SelectRadio(TWButton*) {
    radioButtonSelected = IsSelected(*this, "RadioButton");
    radioButton1Selected = IsSelected(*this, "RadioButton1");
    radioButton2Selected = IsSelected(*this, "RadioButton2");
    SetButtonEnabled(kDeleteButton, AllSelected());
}

void DeleteMyAccountWidget::OnDeleteButtonClicked(TWButton*) {
    // The test is made again here, so the request does not depend on the button's enabled state
    // alone.
    if (!AllSelected()) return;
    whitelabel::PlayerService().DeleteAccount(this);
    deletion::ReportAction("delete_account_confirmation", "confirm");
}

// A refusal or a failed call leaves the page as it is, so that the player may try again.
void DeleteMyAccountWidget::UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary*) {
    if (tag != kDeletionTag || !success) return;
    // The page closes before the final popup is asked for. Nothing after this line uses a member,
    // and it should stay so, since closing the popup may end this widget.
    if (parent) parent->TriggerClose();
    deletion::ReportScreen("delete_account_final", "trigger");
    TWGame::GetInstance()->LoadPopup(kFinalPopup, true);
}

void DeleteMyAccountWidget::OnUnsubscribeBtnClicked() {
    TWGenericUtils::OpenURL(tree::Text(whitelabel::GameData().getGameConfig(), "UnsubscribeLink"));
}

void DeleteMyAccountWidget::ClosingParent() {
    // The exchange returns the old value, so the first call reports and any later one returns
    // here.
    if (std::exchange(closeReported, true)) return;
    deletion::ReportScreen("delete_account_confirmation", "close");
}

// The close button tells both; the back key only this one, which must end the same way.
void DeleteMyAccountWidget::ParentDismissed() { ClosingParent(); }

} // namespace tarnwick
