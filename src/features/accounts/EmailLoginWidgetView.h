#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "display/text/VLSTextFieldDelegate.h"
#include "features/accounts/AccountFormView.h"
#include "features/accounts/AccountForms.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class TWButton;

class EmailLoginWidgetModel : public velisto::TWWidgetModel {
public:
    EmailLoginWidgetModel(std::string fontName, int fontSize, EngineRgb textColour, EngineRgb placeholderColour)
        : fontName(std::move(fontName)), fontSize(fontSize), textColour(textColour),
          placeholderColour(placeholderColour) {}

    /// The manage-account popup's form; off for the form that gives a new address to verify.
    bool isPopupMode = false;
    /// The player must verify the address before playing on.
    bool isImmediateVerification = false;
    std::string fontName;
    int fontSize = 0;
    EngineRgb textColour;
    EngineRgb placeholderColour;
    /// Typed into the address field while the game is still loading; empty for none.
    std::string prefilledEmail;
    /// The layout shown while the game is still loading: 0, 1 and 4 sign-up, 2 sign-up only, 3 sign-in.
    int entryMode = 0;
};

class EmailLoginWidgetController : public velisto::TWWidgetController {
public:
    static constexpr const char* kName = "EmailLoginWidgetController";
    using TWWidgetController::TWWidgetController;
};

/// The e-mail sign-in and sign-up form of the manage-account popup and, out of it, the form that gives a signed-in
/// player's address awaiting verification a new one. It sends the requests and follows their replies on to the
/// verification popup, the link of the login to the player, or a new loading.
class EmailLoginWidgetView : public accounts::AccountFormView,
                             public velisto::VLSTextFieldDelegate,
                             public velisto::TWWidgetViewParentWrapper,
                             public TWUserDataUIRefreshDelegate,
                             public accounts::AccountPanel {
public:
    static constexpr const char* kWidgetName = "EmailLoginWidget";

    /// `popupMode` false gives the form that changes the player's address.
    static velisto::Owned<velisto::TWWidgetView> Create(bool popupMode, bool immediateVerification);

    EmailLoginWidgetView() : AccountFormView(kWidgetName) {}

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void OnViewUnload() override;
    void ArrangeLayoutObjects() override;

    void OnSignInOptionClicked();
    void OnRegisterNowOptionClicked();
    void ShowSignInForKestoriaUser();
    void OnSignInBtnClicked();
    void OnSignUpAndPlayBtnClicked();
    void OnForgotPasswordClicked();
    void OnCancelBtnClicked();
    static bool CheckForValidEmailid(std::string text) { return accounts::IsValidEmailAddress(text); }

    bool onTextFieldAttachWithIME(velisto::VLSTextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(velisto::VLSTextFieldTTF* field) override;
    void EnableTouch() override { isTouchEnabled = true; }
    void DisableTouch() override { isTouchEnabled = false; }

    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;
    void ClosingParent() override;
    /// The form that changes the address goes back to the verification panel by the back key as by its close button:
    /// a back key that only closed it would leave a loading that waits for that panel stranded on its screen.
    bool TakesBackKeyAsClose() const override { return !Model().isPopupMode; }
    void ParentRevealed() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
    bool AcceptsTouches() const override { return isTouchEnabled; }

private:
    EmailLoginWidgetModel& Model() const { return *GetModel<EmailLoginWidgetModel>(); }
    velisto::VLSTextFieldTTF* AddField(const velisto::LayoutEntry& entry, const std::string& placeholder);
    tarnwick::TWButton* AddFormButton(const velisto::LayoutEntry& entry, Callback onTap, Weak<TWButton>& member);
    void ShowSignedInState();
    void ShowSignUpLayout();
    void ShowSignInLayout();
    void CloseKeyboard();
    void HideMessages(std::initializer_list<const char*> names);
    void ShowMessage(const char* name) { SetObjectVisible(name, true); }
    std::string TypedAddress() const;
    std::string TypedPassword() const;

    void OnSignedUp(EngineDictionary* reply);
    void OnSignedIn(EngineDictionary* reply);
    void OnLinked(bool success, EngineDictionary* reply);
    /// Marks the login pending, then asks the server to link the typed address to the player.
    void LinkLogin(TWUserDataUIRefreshDelegate* delegate);
    /// Closes the popup, and opens the verification popup counting down from `seconds`.
    void GoVerify(int seconds, bool immediate, bool withImmediateParameter);
    /// The reply to a new address in flight goes to what outlasts this form, and opens the panel with `reopenPanel`.
    void HandOverNewAddress(bool reopenPanel);
    void RearrangeAllPanels();
    void RestartLoading() const;
    void CloseHost();

    Weak<velisto::VLSTextFieldTTF> activeTextField;
    Weak<velisto::VLSTextFieldTTF> emailField;
    Weak<velisto::VLSTextFieldTTF> passwordField;
    Weak<TWButton> signInButton;
    Weak<TWButton> signUpAndPlayButton;
    Weak<TWButton> signUpButton;
    Weak<TWButton> signInOption;
    Weak<TWButton> forgotPasswordButton;
    Weak<TWButton> registerNowOption;
    bool isTouchEnabled = false;
    /// The link retried after a failure.
    accounts::TimedWait linkRetry;
    bool isCancelled = false;
    /// A new address for the one that awaits verification is on its way to the server, and its reply comes here.
    bool newAddressInFlight = false;
    /// A view that the factory made only to see that it can is never laid out, and must not act when it goes.
    bool isLoaded = false;
    const accounts::KeyboardLift lift{this};
};

} // namespace tarnwick
