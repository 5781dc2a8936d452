#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "display/text/VLSTextFieldDelegate.h"
#include "features/accounts/AccountFormView.h"
#include "features/accounts/AccountForms.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

#include <cstdint>

namespace velisto {
class TWBMFontLabel;
}

namespace tarnwick {

class TWButton;

class EmailValidationModel : public velisto::TWWidgetModel {
public:
    EmailValidationModel();

    /// Seconds left of the time budget; 0 or less once it is up.
    std::int64_t GetRemainingTime() const;

    /// Unix seconds.
    std::int64_t startTime = 0;
    /// Seconds from `startTime`; -1 until the factory sets it.
    std::int64_t timeBudget = -1;
    bool isImmediateVerification = false;
    std::string firstNamePlaceholder;
    std::string emailPlaceholder;
};

/// The panel of "VerifyEmailPopup": where the verification mail went, the time left to click its link, and the
/// buttons that send it again, change the address or reach support. It asks the server whether the address is verified
/// ever more seldom, confirms the e-mail login once it is, and signs the address out and unlinks it when time is up.
class EmailValidationWidgetView : public accounts::AccountFormView,
                                  public velisto::TWWidgetViewParentWrapper,
                                  public TWUserDataUIRefreshDelegate,
                                  public velisto::VLSTextFieldDelegate {
public:
    static constexpr const char* kWidgetName = "EmailValidationWidget";
    static constexpr int kFirstPollSeconds = 5;

    /// From the user-data manager's verification timer and the popup's entry of the parameters that the game delegate
    /// keeps by popup name, which it uses up.
    static velisto::Owned<velisto::TWWidgetView> Create(EngineDictionary* keptParameters);

    EmailValidationWidgetView() : AccountFormView(kWidgetName) {}

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void ClosingParent() override;
    bool TakesBackKeyAsClose() const override { return true; }
    bool ShouldInitiateCloseAction() override { return !closingByLogout; }
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;
    bool onTextFieldAttachWithIME(velisto::VLSTextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(velisto::VLSTextFieldTTF* field) override;

    void ArrangeLayoutObjects();
    void CheckInputDetails();
    void CheckIsEmailVerified();
    /// Seconds until the next poll is due; meaningless while none is armed.
    std::int64_t GetRemainingTime() const { return nextPoll.RemainingSeconds(); }
    void EditHereBtnClicked();
    void SendLinkAgainBtnClicked();
    void ContactSupportBtnClicked();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    EmailValidationModel& Model() const { return *GetModel<EmailValidationModel>(); }
    velisto::VLSTextFieldTTF* AddField(const velisto::LayoutEntry& entry, const std::string& placeholder);
    std::string ChosenMessage() const;

    void BackOff();
    void OnVerified();
    void OnLinkAnswered(bool success, EngineDictionary* reply);
    void OnResent();
    /// Signs the address out, then unlinks it; one request at a time, whatever calls it.
    void SignOutAndUnlink();
    void Unlink();
    /// The manage-account popup again or, while the game is still loading, the loading.
    void ReturnToAccounts(bool withImmediateParameter) const;
    void CloseHost();
    void CloseAndReturn();
    void CloseKeyboard();

    Weak<velisto::TWBMFontLabel> titleLabel;
    Weak<velisto::TWBMFontLabel> addressLabel;
    Weak<velisto::TWBMFontLabel> messageLabel;
    Weak<TWButton> firstResendButton;
    Weak<TWButton> secondResendButton;
    Weak<TWButton> editButton;
    Weak<velisto::TWBMFontLabel> timerLabel;
    accounts::TimedWait nextPoll;
    int pollCount = 0;
    /// The address being verified, kept through the logout that clears it on the device.
    std::string keptAddress;
    Weak<velisto::VLSTextFieldTTF> activeTextField;
    Weak<velisto::VLSTextFieldTTF> firstNameField;
    Weak<velisto::VLSTextFieldTTF> emailField;

    bool isLoaded = false;
    bool isClosing = false;
    bool isVerified = false;
    /// A logout or an unlink is on its way.
    bool isSigningOut = false;
    /// The close button was pressed during an immediate verification: the unlink's reply closes the popup.
    bool closingByLogout = false;
    const accounts::KeyboardLift lift{this};
};

} // namespace tarnwick
