/*
 * Builds the information page from its layout, giving each known label its text key and the two
 * buttons their handlers. Either handler first opens what the player chose and then asks the
 * parent to close. The close report is left to OnViewUnload, so a request for deletion is reported
 * as "confirm" and, when the page unloads, also as "close".
 */
#include "features/accounts/GenericDeleteInfoWidget.h"

#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "features/accounts/AccountDeletion.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kRequestPopup = "DeleteMyAccountPopup";

} // namespace

velisto::Owned<TWWidgetView> GenericDeleteInfoWidget::Create() {
    return MakeWidget<GenericDeleteInfoWidget>(deletion::MakePageModel("GenericDeleteInfoWidget_layout_widget"));
}

VLSDrawable* GenericDeleteInfoWidget::CreateEntry(const LayoutEntry& entry) {
    return Build(
        entry,
        {
            {"Button", "DeleteAccountBtn", AsButton({this, &GenericDeleteInfoWidget::OnDeleteAccountButtonClicked})},
            {"Button", "ContactUsBtn", AsButton({this, &GenericDeleteInfoWidget::OnContactUsButtonClicked})},
            {"Label", "*",
             [this](const LayoutEntry& label) {
                 // Pairs a label's name in the layout with the key of its text; a renamed label
                 // must be renamed here too.
                 return deletion::AddPageText(*this, label,
                                              {{"Title", "DeleteInfoTitle"},
                                               {"Message1", "DeleteInfoMsgContact"},
                                               {"Message2", "DeleteInfoMsgOR"},
                                               {"Message3", "DeleteInfoMsgHistory"},
                                               {"Message4", "DeleteInfoMsgNote"}});
             }},
        });
}

// Every way off the page (the request, support, the close button) is reported here.
void GenericDeleteInfoWidget::OnViewUnload() { deletion::ReportAction("delete_account", "close"); }

// Two reports are sent: the confirmation on this page, then the trigger of the screen that
// follows.
void GenericDeleteInfoWidget::OnDeleteAccountButtonClicked(TWButton*) {
    TWGame::GetInstance()->LoadPopup(kRequestPopup, true);
    deletion::ReportAction("delete_account", "confirm");
    deletion::ReportScreen("delete_account_confirmation", "trigger");
    if (parent) parent->TriggerClose();
}

// Sends no report of its own, so from this class support only shows up as the "close" on unload.
void GenericDeleteInfoWidget::OnContactUsButtonClicked(TWButton*) {
    whitelabel::WLUtility::GetInstance()->OpenHelpShift("delete_account", "");
    if (parent) parent->TriggerClose();
}

} // namespace tarnwick
