/*
 * Drives the logout confirmation popup in a running app and checks what each of its buttons leaves
 * behind. The fixture opens the popup for one login type with a counting delegate and taps a
 * button; the tests then compare the count with the login state on the device and the requests the
 * test server received. Apple and Facebook logouts finish without a web request, while an e-mail
 * logout finishes only once the server has accepted it.
 */
#include "data/player/TWUserDataManager.h"
#include "features/accounts/LogoutConfirmationWidget.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "foundation/VLSUserDefaults.h"
#include "server/DevServer.h"
#include "tests/support/AppGameTest.h"

namespace test {
namespace {

using tarnwick::LogoutConfirmationWidget;
using velisto::UserDefaults;

struct Panel : tarnwick::LogoutConfirmationDelegate {
    void LogOut() override { ++loggedOut; }
    int loggedOut = 0;
};

class LogoutConfirmation : public AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
    }

    // Returns right after the tap, so each caller waits for the outcome it expects: the popup
    // gone, or its buttons ready again.
    void Confirm(const std::string& loginType, const char* button) {
        LogoutConfirmationWidget::Open(loginType, &panel);
        Play(std::string("wait ready ") + button);
        Play(std::string("tap ") + button);
    }

    // Its count runs on through all Confirm calls of a test, which is why the second logout
    // expects 2.
    Panel panel;
};

TEST_F(LogoutConfirmation, StayingKeepsTheLoginAndConfirmingEndsItOnTheDeviceOnly) {
    Play("login accept");
    struct : tarnwick::TWSocialLoginAdapterDelegate {
        void LoggedIn(const std::string&, bool) override {}
    } waiting;
    tarnwick::TWSocialLoginAdapter& logins = *tarnwick::TWSocialLoginAdapter::GetInstance();
    logins.ShowAppleLogin(&waiting);
    ASSERT_TRUE(RunUntil([&] { return logins.GetAppleSignInStatus(); }));

    Confirm("apple", "StayBtn");
    Play("wait popup none");
    EXPECT_EQ(panel.loggedOut, 0);
    EXPECT_TRUE(logins.GetAppleSignInStatus());

    // Marks the end of the request log so far, so that the loop below judges only what the two
    // logouts sent.
    const std::size_t requests = Server().GetRequests().size();
    Confirm("apple", "LogOutBtn");
    Play("wait popup none");
    EXPECT_EQ(panel.loggedOut, 1);
    EXPECT_FALSE(logins.GetAppleSignInStatus());

    // Facebook was never logged in: the player is still told that it is off.
    Confirm("facebook", "LogOutBtn");
    Play("wait popup none");
    EXPECT_EQ(panel.loggedOut, 2);
    for (std::size_t call = requests; call < Server().GetRequests().size(); ++call)
        EXPECT_FALSE(Server().GetRequests()[call].name.starts_with("Web.")) << Server().GetRequests()[call].name;
}

TEST_F(LogoutConfirmation, AnEmailLoginEndsOnlyOnceTheServerHasLoggedItOut) {
    UserDefaults().setString("ann@ex.io", "EMAIL_LOGGED_IN");
    tarnwick::TWUserDataManager::GetInstance()->setIsVerified(true);
    Server().AddFault(server::Fault::Fail, "Web.logout");
    Confirm("email", "LogOutBtn");
    ASSERT_TRUE(RunUntil([&] { return Server().GetRequests("Web.logout").size() == 1; }));
    // The failed logout leaves the popup open, so the second tap needs no new Confirm.
    Play("wait ready StayBtn");
    EXPECT_EQ(panel.loggedOut, 0);
    EXPECT_EQ(UserDefaults().getString("EMAIL_LOGGED_IN"), "ann@ex.io");

    Play("tap LogOutBtn");
    Play("wait popup none");
    EXPECT_EQ(panel.loggedOut, 1);
    EXPECT_EQ(UserDefaults().getString("EMAIL_LOGGED_IN"), "");
    EXPECT_FALSE(tarnwick::TWUserDataManager::GetInstance()->getIsVerified());
}

} // namespace
} // namespace test
