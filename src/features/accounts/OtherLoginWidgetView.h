#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "features/accounts/AccountForms.h"
#include "features/accounts/LogoutConfirmationWidget.h"
#include "features/accounts/TWSocialLoginAdapterDelegate.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class TWButton;

/// The part of the manage-account popup that links the player to Facebook, Apple and Google, and takes those logins
/// off again through the logout confirmation. A link that the server fails is undone, and sent again once after
/// five seconds.
class OtherLoginWidgetView : public velisto::TWWidgetView,
                             public velisto::TWWidgetViewParentWrapper,
                             public accounts::AccountPanel,
                             public LogoutConfirmationDelegate,
                             public TWSocialLoginAdapterDelegate,
                             public TWUserDataUIRefreshDelegate {
public:
    static constexpr int kRetrySeconds = 5;

    static velisto::Owned<velisto::TWWidgetView> Create();

    OtherLoginWidgetView() : TWWidgetView("OtherLoginWidget") {}

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void ParentRevealed() override;
    /// Shows a connect or an unlink button for each login, from the device's sign-ins.
    void ArrangeLayoutObjects() override;
    void LoggedIn(const std::string& loginType, bool success) override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;
    void LogOut() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::VLSDrawable* AddLoginButton(const velisto::LayoutEntry& entry, Callback onTap, Weak<TWButton>& member,
                                         bool isUnlink);
    void OnFaceBookLoginBtnClcik();
    void OnAppleLoginBtnClicked();
    void OnGoogleLoginBtnClicked();
    void OnFBUnlinkBtnClicked();
    void OnAppleUnlinkBtnClicked();
    void OnGoogleUnlinkBtnClicked();
    void OnRestorePointsBtnClicked();
    void OnSignInBtnClicked();
    void OnSignUpBtnClicked();
    void Link(const std::string& type, const std::string& email, const std::string& id);
    void SendLink();

    Weak<TWButton> fbUnlinkButton;
    Weak<TWButton> appleUnlinkButton;
    Weak<TWButton> googleUnlinkButton;
    Weak<TWButton> fbLoginButton;
    Weak<TWButton> appleLoginButton;
    Weak<TWButton> googleLoginButton;
    std::string loginEmail;
    std::string loginId;
    std::string loginType;
    accounts::TimedWait retry;
    bool openSignIn = false;
    bool openSignUp = false;
};

} // namespace tarnwick
