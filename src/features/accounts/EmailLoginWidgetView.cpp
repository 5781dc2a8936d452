/*
 * Drives the e-mail form in two modes: the popup that signs in or signs up with a password, and
 * the edit form that changes the address alone. ArrangeLayoutObjects picks the layout from the
 * mode, the loading state and the stored address. The buttons check the input and send a request,
 * and the replies come back by tag through UpdateUIAfterFetchingData. An accepted reply stores the
 * address first and then links the login, opens the verification panel or lays the panels out
 * again. If an edit form goes away before its reply, a keeper that outlives it takes the reply
 * over.
 */
#include "features/accounts/EmailLoginWidgetView.h"

#include "casino/CasinoAccess.h"
#include "core/loading/TWSequenceController.h"
#include "display/EngineUtils.h"
#include "display/text/VLSTextFieldTTF.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {

using namespace velisto;
using whitelabel::PlayerService;

namespace {

// The key of the stored address. A value here makes the loaded popup show its signed-in state, and
// a sign-up sends it along as the previous address.
constexpr char kSignedInEmail[] = "EMAIL_LOGGED_IN";
constexpr char kPendingLogin[] = "INCOMPLETE_SWITCHACCOUNT";
constexpr char kEmailLogin[] = "email";
// The three tags sort the replies and also name the registrations that OnViewUnload removes.
constexpr char kSignUpTag[] = "EmailSignUp";
constexpr char kSignInTag[] = "EmailSignIn";
constexpr char kLinkTag[] = "UpdateSocialLogin";
constexpr char kFontConfig[] = "SingleSignOnWidgetFontConfig.json";
constexpr char kSignedInPanel[] = "BaseSignInWidgetController";
constexpr char kLoggedInPanel[] = "LogoutWidgetController";
/// Asked for after a cancel; no factory makes it, so nothing follows.
constexpr char kValidateUserPopup[] = "ValidateUserPopup";

constexpr int kAccepted = 200;
constexpr int kImmediateSeconds = 300;
constexpr int kLinkRetrySeconds = 5;
constexpr int kShortestPassword = 5;
// The value of "isOnBoardingUser" for which the login is linked without waiting for verification.
constexpr int kOnboardingLinksAtOnce = 2;
// The address field's limits: edit mode, signed out after loading, during loading.
constexpr int kEditLimit = 31;
constexpr int kPopupLimit = 25;
constexpr int kLoadingLimit = 34;
constexpr float kPrefilledOpacity = 0.4f;

// Used while the game is loading. Modes 0, 1 and 4 give the sign-up layout, and any other value
// leaves the form's buttons hidden.
enum EntryMode { kSignUpOnly = 2, kSignIn = 3 };

bool IsLoadingComplete() { return TWGame::GetInstance()->getGameLoadingCompleted(); }

// A reply's 0 means that the address still awaits verification. Other values than 0, 1 and 2 count
// as neither state.
bool IsVerified(int verified) { return verified == 1 || verified == 2; }

void ShowWebViews() { whitelabel::Casino().SetVisibleHTMLViews(true); }

void OpenVerificationPanel(EngineDictionary* parameters = nullptr) {
    TWGame::GetInstance()->LoadPopup("VerifyEmailPopup", true, false, parameters);
}

/// Stores the address as the device's signed-in one.
void RecordSignIn(const std::string& address, const EngineDictionary* reply) {
    UserDefaults().setString(address, kSignedInEmail);
    UserDefaults().setBool(true, "LOGIN_COMPLETED");
    UserDefaults().synchronize();
    PlayerService().setOnboardedUserStatus(tree::Int(reply, "isOnBoardingUser"));
}

bool LinksAtOnce(const EngineDictionary* reply) {
    return tree::Int(reply, "isOnBoardingUser") == kOnboardingLinksAtOnce;
}

/// Marks the login pending, then asks the server to link it to the player.
void LinkLogin(const std::string& address, TWUserDataUIRefreshDelegate* delegate) {
    // The mark is stored before the request goes out, so it is already there if the app ends
    // before the reply.
    UserDefaults().setString(kEmailLogin, kPendingLogin);
    UserDefaults().synchronize();
    PlayerService().UpdateSocialLogin(kEmailLogin, "", address, delegate);
}

void StartCountdown(int seconds, bool immediate) {
    PlayerService().setVerifyEmailTimer(seconds);
    PlayerService().setIsImmediateVerification(immediate);
}

/// The countdown of a new address that the server took for an address that awaits verification.
void StartNewAddressCountdown(const EngineDictionary* reply, bool immediateVerification) {
    if (tree::Int(reply, "verified") != 0) return;
    const bool immediate = tree::Bool(reply, "immediateVerificationRequired") || immediateVerification;
    // With a "remainingTime" of 120 the countdown is 120 seconds, but 300 when either the reply or
    // the form asks for immediate verification.
    StartCountdown(immediate ? kImmediateSeconds : tree::Int(reply, "remainingTime"), immediate);
}

/// Hears the reply to a new address whose form closed before the reply came. The server replaces the old address as it
/// takes the sign-up, and the form is the one place that would keep the new address on the device: were the reply
/// dropped with the form, the device would go on with an address that the server no longer has, the panel would ask
/// for a mail sent elsewhere, and a back key would unlink that address only for the new one to bring the panel back.
class ClosedFormSignUp : public TWUserDataUIRefreshDelegate {
public:
    // One object made at the first call and kept until the program ends, so the player service can
    // hold a pointer to it after every form has gone.
    static ClosedFormSignUp& Instance() {
        static ClosedFormSignUp keeper;
        return keeper;
    }

    /// With `reopenPanel`, the verification panel opens once the reply has come, for whichever address it leaves.
    void Await(std::string newAddress, bool immediateVerification, bool reopenPanel) {
        // The values are set before the registration below, so that a reply finds them in place. A
        // later call replaces those of an earlier one.
        address = std::move(newAddress);
        immediate = immediateVerification;
        reopen = reopenPanel;
        PlayerService().AddUIRefreshDelegate(kSignUpTag, this);
    }

    void UpdateUIAfterFetchingData(const std::string&, bool success, EngineDictionary* reply) override {
        // The address is kept before the panel opens, so the panel finds the new one. After a
        // refusal or a failed call the panel still opens, for the old address.
        if (success && tree::Int(reply, "status") == kAccepted) Keep(reply);
        if (std::exchange(reopen, false)) OpenVerificationPanel();
    }

private:
    void Keep(const EngineDictionary* reply) const {
        RecordSignIn(address, reply);
        if (LinksAtOnce(reply)) {
            // The same steps as OnSignedUp takes for an open form, but with no delegate, since no
            // form is left to hear the reply to the link.
            PlayerService().setIsVerified(false);
            return LinkLogin(address, nullptr);
        }
        StartNewAddressCountdown(reply, immediate);
    }

    std::string address;
    bool immediate = false;
    bool reopen = false;
};

} // namespace

Owned<TWWidgetView> EmailLoginWidgetView::Create(bool popupMode, bool immediateVerification) {
    // Popup mode gets small black text with grey placeholders, the edit form larger white text.
    // The model must be complete before LazyInitWithModel, because the fields take their font and
    // colours from it.
    auto model = popupMode ? std::make_unique<EmailLoginWidgetModel>("SourceSansPro-Regular", 10, EngineRgb{0, 0, 0},
                                                                     EngineRgb{100, 100, 100})
                           : std::make_unique<EmailLoginWidgetModel>(
                                 "SourceSansPro-Regular", 13, EngineRgb{255, 255, 255}, EngineRgb{255, 255, 255});
    model->isPopupMode = popupMode;
    model->isImmediateVerification = immediateVerification;
    model->fontConfigFile = kFontConfig;
    model->AddLayout(popupMode ? "EmailLoginWidget_layout_widget" : "EditEmailWidget_layout_widget", 1);
    auto view = MakeOwned<EmailLoginWidgetView>();
    view->LazyInitWithModel(std::move(model));
    // Goes with its view, as the container's does, and for the same reason: nothing else would ever remove it.
    if (popupMode)
        TWWidgetsManager::Register<EmailLoginWidgetController>(view.get(), EmailLoginWidgetController::kName, true);
    return view;
}

// Fields and buttons are also kept in weak members, which stay empty when a layout lacks the
// entry. That is why the code that shows or hides them tests each one.
VLSDrawable* EmailLoginWidgetView::CreateEntry(const LayoutEntry& entry) {
    return Build(
        entry,
        {
            {"Label", "Title", AsLabel(PopupTextOr("EnterEmailTitle", "ENTER EMAIL"))},
            {"Label", "EmailEditText",
             AsLabel(
                 PopupTextOr("EnterNewEmailText", "Enter the new email address you\n want to use for your account"))},
            {"Label", "Email", [this](const LayoutEntry& box) { return emailField = AddField(box, "Email"); }},
            {"Label", "Password",
             [this](const LayoutEntry& box) {
                 passwordField = AddField(box, "Password");
                 passwordField->setIsPassword(true);
                 return passwordField.Get();
             }},
            {"Button", "SignInBtn",
             [this](const LayoutEntry& box) {
                 return AddFormButton(box, {this, &EmailLoginWidgetView::OnSignInBtnClicked}, signInButton);
             }},
            {"Button", "SignUpAndPlayBtn",
             [this](const LayoutEntry& box) {
                 return AddFormButton(box, {this, &EmailLoginWidgetView::OnSignUpAndPlayBtnClicked},
                                      signUpAndPlayButton);
             }},
            {"Button", "SignUpButton",
             [this](const LayoutEntry& box) {
                 return AddFormButton(box, {this, &EmailLoginWidgetView::OnSignUpAndPlayBtnClicked}, signUpButton);
             }},
            {"Button", "SignInOption",
             [this](const LayoutEntry& box) {
                 return AddFormButton(box, {this, &EmailLoginWidgetView::OnSignInOptionClicked}, signInOption);
             }},
            {"Button", "ForgotPassword",
             [this](const LayoutEntry& box) {
                 return AddFormButton(box, {this, &EmailLoginWidgetView::OnForgotPasswordClicked},
                                      forgotPasswordButton);
             }},
            {"Button", "RegisterNowOption",
             [this](const LayoutEntry& box) {
                 return AddFormButton(box, {this, &EmailLoginWidgetView::OnRegisterNowOptionClicked},
                                      registerNowOption);
             }},
            {"Button", "Cancel", AsButton({this, &EmailLoginWidgetView::OnCancelBtnClicked})},
        });
}

VLSTextFieldTTF* EmailLoginWidgetView::AddField(const LayoutEntry& entry, const std::string& placeholder) {
    const EmailLoginWidgetModel& model = Model();
    const accounts::TextFieldStyle style{model.fontName, static_cast<float>(model.fontSize), model.textColour,
                                         model.placeholderColour};
    // Passing `this` as the delegate brings the keyboard callbacks here, which move the camera and
    // keep track of the active field.
    return accounts::AddTextField(*this, entry, style, placeholder, this);
}

TWButton* EmailLoginWidgetView::AddFormButton(const LayoutEntry& entry, Callback onTap, Weak<TWButton>& member) {
    TWButton* button = AddButton(entry, std::move(onTap));
    // Every form button starts hidden. ArrangeLayoutObjects and the layouts it calls then show the
    // ones that fit.
    button->SetVisible(false);
    member = button;
    return button;
}

void EmailLoginWidgetView::OnInitcompleted() {
    // Tells OnViewUnload that there is something to undo; before this it returns at once.
    isLoaded = true;
    // The edit form hides the web views while it is open, and ClosingParent or an accepted sign-up
    // shows them again.
    if (!Model().isPopupMode) whitelabel::Casino().SetVisibleHTMLViews(false);
    ArrangeLayoutObjects();
}

// Runs at the start and again after a login, so it sets visibility both ways instead of relying on
// what was there. In popup mode it also resets both fields, so anything that needs the typed
// address must read it first.
void EmailLoginWidgetView::ArrangeLayoutObjects() {
    HideMessages({"EmailInvalidText", "EmailExistText"});
    if (!Model().isPopupMode) {
        if (emailField) {
            emailField->setCharLimit(kEditLimit);
            emailField->SetVisible(true);
        }
        if (signUpAndPlayButton) {
            signUpAndPlayButton->SetVisible(true);
            // Stays disabled until the address field has the keyboard, which OnViewUpdate watches
            // for.
            signUpAndPlayButton->DisableButton();
        }
        EnableTouch();
        return;
    }
    HideMessages({"LoginFailedText", "PasswordInvalidText", "PasswordMustBeAtLeast5Characters"});
    for (VLSTextFieldTTF* field : {emailField.Get(), passwordField.Get()}) {
        if (!field) continue;
        field->SetVisible(true);
        field->ResetTextField();
    }
    SetObjectVisible("EmailBox", true);
    SetObjectVisible("PasswordBox", true);
    if (signUpButton) signUpButton->SetVisible(false);

    if (IsLoadingComplete()) {
        // A stored address wins over every other layout once loading is done.
        if (!UserDefaults().getString(kSignedInEmail).empty()) return ShowSignedInState();
        EnableTouch();
        if (emailField) emailField->setCharLimit(kPopupLimit);
        // A player whose e-mail is already linked is offered the sign-in, others the sign-up.
        PlayerService().getIsEmailLinked() ? ShowSignInLayout() : ShowSignUpLayout();
        return;
    }
    EnableTouch();
    if (emailField) {
        emailField->setCharLimit(kLoadingLimit);
        if (!Model().prefilledEmail.empty()) {
            emailField->insertText(Model().prefilledEmail);
            // The faded text sets an address filled in by the form apart from one that the player
            // typed.
            emailField->SetAlpha(kPrefilledOpacity);
        }
    }
    const int mode = Model().entryMode;
    if (mode == kSignIn) {
        OnSignInOptionClicked();
    } else if (mode == kSignUpOnly) {
        ShowSignInForKestoriaUser();
    } else if (mode == 0 || mode == 1 || mode == 4) {
        OnRegisterNowOptionClicked();
    }
}

// Clears the form and refuses touches. `signUpButton` is not in the list because
// ArrangeLayoutObjects has hidden it before it comes here.
void EmailLoginWidgetView::ShowSignedInState() {
    for (VLSTextFieldTTF* field : {emailField.Get(), passwordField.Get()}) {
        if (field) field->SetVisible(false);
    }
    DisableTouch();
    for (const char* name : {"EmailBox", "PasswordBox", "Newplayer", "Alreadyregistered"})
        SetObjectVisible(name, false);
    for (TWButton* button : {signInButton.Get(), signUpAndPlayButton.Get(), forgotPasswordButton.Get(),
                             registerNowOption.Get(), signInOption.Get()}) {
        if (button) button->SetVisible(false);
    }
}

void EmailLoginWidgetView::ShowSignUpLayout() {
    for (TWButton* button : {signUpAndPlayButton.Get(), signInOption.Get()}) {
        if (button) button->SetVisible(true);
    }
    for (TWButton* button : {signInButton.Get(), forgotPasswordButton.Get(), registerNowOption.Get()}) {
        if (button) button->SetVisible(false);
    }
    SetObjectVisible("Alreadyregistered", true);
    SetObjectVisible("Newplayer", false);
    HideMessages({"LoginFailedText", "EmailInvalidText", "PasswordInvalidText", "PasswordMustBeAtLeast5Characters",
                  "EmailExistText"});
    // Only during loading does the placeholder tell a new password from an existing one; after
    // loading it keeps the text it was made with.
    if (passwordField && !IsLoadingComplete()) passwordField->setPlaceHolder("New Password");
}

void EmailLoginWidgetView::ShowSignInLayout() {
    for (TWButton* button : {signUpAndPlayButton.Get(), signInOption.Get()}) {
        if (button) button->SetVisible(false);
    }
    for (TWButton* button : {signInButton.Get(), forgotPasswordButton.Get(), registerNowOption.Get()}) {
        if (button) button->SetVisible(true);
    }
    SetObjectVisible("Alreadyregistered", false);
    SetObjectVisible("Newplayer", true);
    HideMessages({"EmailInvalidText", "PasswordInvalidText", "PasswordMustBeAtLeast5Characters", "EmailExistText"});
    if (passwordField && !IsLoadingComplete()) passwordField->setPlaceHolder("Password");
}

void EmailLoginWidgetView::OnRegisterNowOptionClicked() { ShowSignUpLayout(); }

void EmailLoginWidgetView::OnSignInOptionClicked() { ShowSignInLayout(); }

// Leaves a single way on. `signUpButton` has the same handler as `signUpAndPlayButton`, so the
// checks and the request do not differ.
void EmailLoginWidgetView::ShowSignInForKestoriaUser() {
    for (TWButton* button : {signUpAndPlayButton.Get(), signInOption.Get(), signInButton.Get(),
                             forgotPasswordButton.Get(), registerNowOption.Get()}) {
        if (button) button->SetVisible(false);
    }
    SetObjectVisible("Alreadyregistered", false);
    SetObjectVisible("Newplayer", false);
    if (signUpButton) signUpButton->SetVisible(true);
}

void EmailLoginWidgetView::HideMessages(std::initializer_list<const char*> names) {
    for (const char* name : names) SetObjectVisible(name, false);
}

// The address exactly as typed, untrimmed, or empty without a field. The request and the stored
// address both use it.
std::string EmailLoginWidgetView::TypedAddress() const { return emailField ? emailField->getString() : ""; }

std::string EmailLoginWidgetView::TypedPassword() const { return passwordField ? passwordField->getString() : ""; }

void EmailLoginWidgetView::CloseKeyboard() {
    if (activeTextField) activeTextField->DetachIME();
}

// The address is tested before the password, so an input with both wrong shows just the message
// for the address. The reply arrives in OnSignedIn.
void EmailLoginWidgetView::OnSignInBtnClicked() {
    accounts::ReportManageAccount("link_email", "initiate");
    CloseKeyboard();
    HideMessages({"EmailInvalidText", "PasswordInvalidText", "PasswordMustBeAtLeast5Characters"});
    const std::string address = TypedAddress();
    if (!CheckForValidEmailid(address)) {
        accounts::ReportManageAccount("link_email", "fail", "", "The email ID is not valid");
        return ShowMessage("EmailInvalidText");
    }
    if (TypedPassword().empty()) {
        accounts::ReportManageAccount("link_email", "fail", "", "The password is required");
        return ShowMessage("PasswordInvalidText");
    }
    PlayerService().EmailSignIn(address, TypedPassword(), this);
}

// Serves both modes. Edit mode reads and tests no password, and sends the stored address along
// with the new one so that the server can replace it.
void EmailLoginWidgetView::OnSignUpAndPlayBtnClicked() {
    CloseKeyboard();
    HideMessages({"EmailInvalidText"});
    const bool popupMode = Model().isPopupMode;
    const std::string address = TypedAddress();
    const std::string previous = UserDefaults().getString(kSignedInEmail);
    std::string password;
    if (popupMode) {
        HideMessages({"PasswordInvalidText", "PasswordMustBeAtLeast5Characters", "EmailExistText"});
        password = TypedPassword();
    }
    if (!CheckForValidEmailid(address)) {
        if (popupMode) accounts::ReportManageAccount("register_now", "fail");
        return ShowMessage("EmailInvalidText");
    }
    if (popupMode && password.empty()) {
        accounts::ReportManageAccount("register_now", "fail");
        return ShowMessage("PasswordInvalidText");
    }
    if (!popupMode) {
        // Set before the request, so that even a reply that comes during the call clears it
        // afterwards and not the other way round.
        newAddressInFlight = true;
        return PlayerService().EmailSignUp(address, "", previous, this);
    }
    // Counts bytes: 4 show the message, 5 are sent. The signed size matches the signed constant in
    // the comparison.
    if (std::ssize(password) >= kShortestPassword)
        return PlayerService().EmailSignUp(address, password, previous, this);
    ShowMessage("PasswordMustBeAtLeast5Characters");
}

void EmailLoginWidgetView::OnForgotPasswordClicked() {
    CloseHost();
    TWGame::GetInstance()->LoadPopup("RestorePasswordPopup", true, true);
}

void EmailLoginWidgetView::OnCancelBtnClicked() {
    // Set before the host closes, because ParentRevealed reads it to tell a cancel from any other
    // close.
    isCancelled = true;
    CloseHost();
}

void EmailLoginWidgetView::CloseHost() {
    if (parent) parent->TriggerClose();
}

bool EmailLoginWidgetView::onTextFieldAttachWithIME(VLSTextFieldTTF* field) {
    activeTextField = field;
    // The address field raises the camera to -80 and the password field, which is the other one,
    // to -100.
    lift.RaiseTo(field == emailField.Get() ? accounts::kEmailFieldLift : accounts::kSecondFieldLift);
    return false;
}

bool EmailLoginWidgetView::onTextFieldDetachWithIME(VLSTextFieldTTF* field) {
    lift.Lower();
    if (field) field->RemoveCursor();
    // OnViewUpdate, CloseKeyboard and OnViewUnload all take a null here to mean that no field has
    // the keyboard.
    activeTextField = nullptr;
    return false;
}

void EmailLoginWidgetView::OnViewUpdate() {
    if (activeTextField) activeTextField->UpdateCursor();
    // Enabling a held button would let go of it.
    if (!Model().isPopupMode && activeTextField && activeTextField == emailField && signUpAndPlayButton &&
        signUpAndPlayButton->IsDisabled()) {
        // Nothing here disables the button again, so it stays usable when the field loses the
        // keyboard.
        signUpAndPlayButton->EnableButton();
    }
    // The retry depends on these updates, so a failed link is tried again only while the form is
    // alive.
    if (linkRetry.FireIfDue()) LinkLogin(this);
}

void EmailLoginWidgetView::OnViewUnload() {
    if (!isLoaded) return;
    if (activeTextField) {
        activeTextField->DetachIME();
        // Letting go of the keyboard starts a tween back to 0 that belongs to this view. DropNow
        // ends it and puts the camera back at once, so it has to come second.
        lift.DropNow();
    }
    for (const char* tag : {kSignUpTag, kSignInTag, kLinkTag}) PlayerService().RemoveUIRefreshDelegate(tag, this);
    // Comes after the removals, since the keeper registers under the sign-up tag too. If
    // ClosingParent has already handed the address over, the flag is down and this does nothing.
    HandOverNewAddress(false);
}

void EmailLoginWidgetView::ClosingParent() {
    if (Model().isPopupMode) return;
    ShowWebViews();
    // A panel opened now would show the address that the new one may be replacing: it waits for the reply.
    if (newAddressInFlight) return HandOverNewAddress(true);
    OpenVerificationPanel();
}

void EmailLoginWidgetView::HandOverNewAddress(bool reopenPanel) {
    // Lowering the flag here lets the hand-over happen once, though both the close and the unload
    // ask for it. The address is read now, while the field still exists.
    if (!std::exchange(newAddressInFlight, false)) return;
    ClosedFormSignUp::Instance().Await(TypedAddress(), Model().isImmediateVerification, reopenPanel);
}

void EmailLoginWidgetView::ParentRevealed() {
    if (isCancelled) TWGame::GetInstance()->LoadPopup(kValidateUserPopup);
}

// Replies

void EmailLoginWidgetView::UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) {
    // Taken before the test of `success`, because a failed link has work of its own to do: it arms
    // the retry.
    if (tag == kLinkTag) return OnLinked(success, reply);
    // Cleared for a failed call too. The reply has come, so a form that closes now must not leave
    // the keeper waiting for it.
    if (tag == kSignUpTag) newAddressInFlight = false;
    // The form stays as it was, and the player may try again.
    if (!success) return;
    if (tag == kSignUpTag) OnSignedUp(reply);
    if (tag == kSignInTag) OnSignedIn(reply);
}

void EmailLoginWidgetView::OnSignedUp(EngineDictionary* reply) {
    const bool popupMode = Model().isPopupMode;
    if (tree::Int(reply, "status") != kAccepted) {
        ShowMessage("EmailExistText");
        if (popupMode) accounts::ReportManageAccount("register_now", "fail");
        return;
    }
    if (popupMode) accounts::ReportManageAccount("register_now", "success", PlayerService().GetBlobID());
    const bool immediate = tree::Bool(reply, "immediateVerificationRequired") || Model().isImmediateVerification;
    const int verified = tree::Int(reply, "verified");
    const int remaining = tree::Int(reply, "remainingTime");
    // Stored before any branch below closes the host or links the login, because the address comes
    // from the field.
    RecordSignIn(TypedAddress(), reply);
    if (LinksAtOnce(reply)) {
        PlayerService().setIsVerified(false);
        return LinkLogin(this);
    }
    if (!popupMode) {
        CloseHost();
        ShowWebViews();
        // An address that needs no verification leaves nothing to count down and no panel to open.
        if (verified != 0) return;
        StartNewAddressCountdown(reply, Model().isImmediateVerification);
        return OpenVerificationPanel();
    }
    // With 120 seconds remaining and no immediate demand this is GoVerify(120, false, false); with
    // one it is GoVerify(300, true, true).
    if (verified == 0) return GoVerify(immediate ? kImmediateSeconds : remaining, immediate, immediate);
    if (IsVerified(verified)) {
        PlayerService().setIsVerified(true);
        return LinkLogin(this);
    }
    TWGame::GetInstance()->LoadPopup("SingleSignOnPopup", true, false);
}

// Sorts a sign-in by two questions: whether the reply calls the login new, and whether its address
// is verified. A new login is linked only once verified, while a known one is linked in every
// case, with the verification panel opened first if it is still pending.
void EmailLoginWidgetView::OnSignedIn(EngineDictionary* reply) {
    if (tree::Int(reply, "status") != kAccepted) {
        ShowMessage("LoginFailedText");
        if (passwordField) passwordField->ResetTextField();
        accounts::ReportManageAccount("link_email", "fail", "", tree::Text(reply, "message"));
        return;
    }
    RecordSignIn(TypedAddress(), reply);
    const bool immediate = tree::Bool(reply, "immediateVerificationRequired") || Model().isImmediateVerification;
    const int verified = tree::Int(reply, "verified");
    const int remaining = tree::Int(reply, "remainingTime");
    if (tree::Bool(reply, "isNew")) {
        if (IsVerified(verified)) {
            PlayerService().setIsVerified(true);
            return LinkLogin(this);
        }
        if (immediate && verified == 0) return GoVerify(kImmediateSeconds, true, true);
        if (verified == 0) accounts::ReportManageAccount("link_email", "fail", "", "Email verification pending");
        // After loading, the open panels are laid out again for the new state. During loading, the
        // loading itself starts over.
        return IsLoadingComplete() ? RearrangeAllPanels() : RestartLoading();
    }
    if (!immediate && verified == 0 && remaining != 0) {
        GoVerify(remaining, false, false);
        // No delegate, because GoVerify has closed the host and the form has nothing left to do
        // with the reply.
        return LinkLogin(nullptr);
    }
    if (immediate && verified == 0) {
        GoVerify(kImmediateSeconds, true, true);
        return LinkLogin(nullptr);
    }
    // Also reached by a pending address with no time remaining and no immediate demand: it is
    // linked without a panel.
    LinkLogin(this);
}

void EmailLoginWidgetView::OnLinked(bool success, EngineDictionary* reply) {
    if (!success) {
        PlayerService().RemoveLoginOnContinue(kEmailLogin, nullptr);
        // OnViewUpdate sends the link again after 5 seconds. Each further failure arms the wait
        // anew, with no limit on the number of tries.
        linkRetry.Arm(kLinkRetrySeconds);
        return;
    }
    if (!IsLoadingComplete() || tree::Int(reply, "status") != kAccepted) return;
    // A status of 1 inside "data" keeps the popup open and lays its panels out again; any other
    // value closes it.
    if (tree::Int(tree::Dictionary(reply, "data"), "status") == 1) return RearrangeAllPanels();
    CloseHost();
}

void EmailLoginWidgetView::LinkLogin(TWUserDataUIRefreshDelegate* delegate) {
    // The namespace is needed: inside the class the plain name finds this member, which hides the
    // free function.
    tarnwick::LinkLogin(TypedAddress(), delegate);
}

void EmailLoginWidgetView::GoVerify(int seconds, bool immediate, bool withImmediateParameter) {
    CloseHost();
    // The countdown is set before the panel opens, so that the panel finds it. The parameter goes
    // along only if the form itself was opened for immediate verification; a demand that came from
    // the reply alone opens the panel without it.
    StartCountdown(seconds, immediate);
    OpenVerificationPanel(withImmediateParameter && Model().isImmediateVerification
                              ? tree::MakeDictionary({{"ImmediateVerification", true}})
                              : nullptr);
}

void EmailLoginWidgetView::RearrangeAllPanels() {
    // The address is stored by now, so after loading this form turns to its signed-in state. The
    // other two panels follow if they are there.
    ArrangeLayoutObjects();
    accounts::RearrangePanel(kLoggedInPanel);
    accounts::RearrangePanel(kSignedInPanel);
}

void EmailLoginWidgetView::RestartLoading() const {
    // The running sequencers are suspended before the new loading starts, so that the two do not
    // overlap.
    TWSequenceController::GetInstance()->SuspendAllParallelSequencer();
    TWGame::GetInstance()->InitiateLoading(true, false);
}

} // namespace tarnwick
