#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "features/accounts/AccountForms.h"
#include "features/accounts/LogoutConfirmationWidget.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class TWButton;

class LogoutWidgetController : public velisto::TWWidgetController {
public:
    static constexpr const char* kName = "LogoutWidgetController";
    using TWWidgetController::TWWidgetController;
};

/// The signed-in e-mail address in the manage-account popup, with its logout and, while the address waits for its
/// link, the way to have the link sent again; after that it asks every five seconds whether the address has been
/// verified, and links the e-mail login once it has.
class LogOutWidgetView : public velisto::TWWidgetView,
                         public velisto::TWWidgetViewParentWrapper,
                         public accounts::AccountPanel,
                         public TWUserDataUIRefreshDelegate,
                         public LogoutConfirmationDelegate {
public:
    static constexpr int kCheckSeconds = 5;
    /// Unverified answers after which each sent link is followed by one check only.
    static constexpr int kMostRepeatedChecks = 18;

    /// With its controller, which goes with the view.
    static velisto::Owned<velisto::TWWidgetView> Create();

    LogOutWidgetView() : TWWidgetView("LogOutWidget") {}

    void OnInitcompleted() override { ArrangeLayoutObjects(); }
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void ArrangeLayoutObjects() override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;
    void LogOut() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void OnLogOutBtnClicked();
    void OnSendLinkAgainButtonClicked();
    void RearrangeOtherPanels() const;

    Weak<TWButton> logoutButton;
    Weak<TWButton> sendLinkAgainButton;
    Weak<velisto::TWBMFontLabel> emailLabel;
    Weak<velisto::TWBMFontLabel> loggedInLabel;
    accounts::TimedWait check;
    int checkCount = 0;
};

} // namespace tarnwick
