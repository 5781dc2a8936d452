/*
 * Shows the forgotten-password form and sends the address to the player service. Send checks the
 * address on the device first, and the answer in UpdateUIAfterFetchingData picks which of two
 * texts shows. The text field's callbacks keep activeTextField, from which OnViewUpdate moves the
 * cursor and enables Send. The web views are hidden on opening and shown again once, by
 * ClosingParent or OnViewUnload, whichever comes first.
 */
#include "features/accounts/RestorePasswordWidgetView.h"

#include "casino/CasinoAccess.h"
#include "display/text/VLSTextFieldTTF.h"
#include "foundation/TreeReaders.h"
#include "ui/popups/TWPopupTextsManager.h"

#include <utility>

namespace tarnwick {

using namespace velisto;
using whitelabel::PlayerService;

namespace {

// Tag of the service's answer, also needed to take the delegate off again.
constexpr char kTag[] = "ForgotPassword";
constexpr char kSendButton[] = "SendBtn";
constexpr char kInvalidText[] = "EmailInvalidText";
constexpr char kSentText[] = "SentEmailText";
constexpr int kAddressLimit = 31;
// The one status that shows the invalid-address text after a request.
constexpr int kUnknownAddress = 400;
/// From here on a status is the server's own failure, not an answer about the address.
constexpr int kServerFailure = 500;

void Report(const char* what) { accounts::ReportManageAccount("forgot_password", what); }

} // namespace

Owned<TWWidgetView> RestorePasswordWidgetView::Create() {
    // The model carries the font, the size of 13 and white for both text and placeholder.
    // CreateEntry reads them back to style the field.
    auto model = std::make_unique<RestorePasswordWidgetModel>("SourceSansPro-Regular", 13, EngineRgb{255, 255, 255},
                                                              EngineRgb{255, 255, 255});
    model->fontConfigFile = "EmailVerificationWidgetFontConfig.json";
    model->AddLayout("RestorePasswordWidget_layout_widget", 1);
    auto view = MakeOwned<RestorePasswordWidgetView>();
    view->LazyInitWithModel(std::move(model));
    return view;
}

VLSDrawable* RestorePasswordWidgetView::CreateEntry(const LayoutEntry& entry) {
    return Build(
        entry,
        {
            {"Label", "RestorePasswordTitle", AsLabel(PopupTextOr("RestorePasswordPopupTitle", "RESTORE PASSWORD"))},
            {"Label", "EnterEmailText",
             AsLabel(PopupTextOr("EnterEmailText", "Enter the email address you\n registered the site with"))},
            {"Label", "EmailAddress",
             [this](const LayoutEntry& box) {
                 const auto& model = *GetModel<RestorePasswordWidgetModel>();
                 const accounts::TextFieldStyle style{model.fontName, static_cast<float>(model.fontSize),
                                                      model.textColour, model.placeholderColour};
                 // Passing this view as the delegate brings the keyboard callbacks here, on which
                 // activeTextField depends.
                 emailField = accounts::AddTextField(*this, box, style, "Email Address", this);
                 emailField->setCharLimit(kAddressLimit);
                 return emailField.Get();
             }},
            {"Button", kSendButton, AsButton({this, &RestorePasswordWidgetView::OnSendBtnClicked}).Into(sendButton)},
        });
}

void RestorePasswordWidgetView::OnInitcompleted() {
    // Tells OnViewUnload that there is something to undo.
    isLoaded = true;
    hidingWebViews = true;
    whitelabel::Casino().SetVisibleHTMLViews(false);
    SetObjectVisible(kInvalidText, false);
    SetObjectVisible(kSentText, false);
    // Send starts disabled, and OnViewUpdate enables it when the e-mail field has the keyboard.
    if (sendButton) sendButton->DisableButton();
    Report("open");
}

void RestorePasswordWidgetView::OnViewUpdate() {
    // Without a focused field there is no cursor to move and no reason to enable Send.
    if (!activeTextField) return;
    activeTextField->UpdateCursor();
    // Enabling a held button would let go of it.
    if (activeTextField == emailField && sendButton && sendButton->IsDisabled()) sendButton->EnableButton();
}

void RestorePasswordWidgetView::OnSendBtnClicked() {
    const std::string address = emailField ? emailField->getString() : "";
    // An address that fails the check never reaches the server. A missing field counts as an empty
    // address and takes the same check.
    if (!CheckForValidEmailid(address)) {
        SetObjectVisible(kSentText, false);
        SetObjectVisible(kInvalidText, true);
        return;
    }
    SetObjectVisible(kInvalidText, false);
    PlayerService().ForgotPassword(address, this);
}

void RestorePasswordWidgetView::UpdateUIAfterFetchingData(const std::string& tag, bool success,
                                                          EngineDictionary* reply) {
    // Traced for a successful answer with the right tag: 200 shows the sent text and disables
    // Send, 400 shows the invalid text, and 503 changes nothing, so the player can send again.
    const int status = tree::Int(reply, "status");
    if (tag != kTag || !success || status >= kServerFailure) return;
    if (status == kUnknownAddress) {
        SetObjectVisible(kSentText, false);
        SetObjectVisible(kInvalidText, true);
        return;
    }
    SetObjectVisible(kInvalidText, false);
    SetObjectVisible(kSentText, true);
    if (sendButton) sendButton->DisableButton();
    Report("send");
}

void RestorePasswordWidgetView::ClosingParent() {
    // The exchange clears the flag as it reads it, so the later OnViewUnload does not show the web
    // views a second time.
    if (std::exchange(hidingWebViews, false)) whitelabel::Casino().SetVisibleHTMLViews(true);
    Report("close");
    // While loading, no factory makes the popup asked for, and none follows.
    const bool loaded = TWGame::GetInstance()->getGameLoadingCompleted();
    TWGame::GetInstance()->LoadPopup(loaded ? "SingleSignOnPopup" : "EmailLoginPopup", true, false);
}

void RestorePasswordWidgetView::OnViewUnload() {
    if (!isLoaded) return;
    // Closed by the back key, which skips the close button's step, the form still hid the web views once more than
    // its popup, and the page of the machine or room that it was opened over stayed hidden for good, its HUD too.
    if (std::exchange(hidingWebViews, false)) whitelabel::Casino().SetVisibleHTMLViews(true);
    // A view can go while its field still has the keyboard, so the keyboard is released and the
    // lift dropped at once.
    if (activeTextField) {
        activeTextField->DetachIME();
        lift.DropNow();
    }
    PlayerService().RemoveUIRefreshDelegate(kTag, this);
}

bool RestorePasswordWidgetView::onTextFieldAttachWithIME(VLSTextFieldTTF* field) {
    activeTextField = field;
    // The form rises by an amount that depends on the field, the e-mail field having its own.
    lift.RaiseTo(field == emailField.Get() ? accounts::kEmailFieldLift : accounts::kLowFieldLift);
    return false;
}

bool RestorePasswordWidgetView::onTextFieldDetachWithIME(VLSTextFieldTTF* field) {
    lift.Lower();
    if (field) field->RemoveCursor();
    // Stops the cursor updates and the enabling of Send in OnViewUpdate.
    activeTextField = nullptr;
    return false;
}

} // namespace tarnwick
