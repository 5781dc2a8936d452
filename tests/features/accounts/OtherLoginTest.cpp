#include "features/accounts/BaseSignInWidgetView.h"
#include "features/accounts/EmailLoginWidgetView.h"
#include "features/accounts/OtherLoginWidgetView.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "server/DevServer.h"
#include "tests/support/AppGameTest.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace test {
namespace {

constexpr const char* kLink = "Game.updateSocialLogin";
constexpr int kFramesASecond = 60;

/// The manage-account popup of a new player in the lobby.
class OtherLogins : public AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
        Play("open popup SingleSignOnPopup");
        Play("wait ready GoogleLoginBtn");
    }

    std::size_t Links() { return Server().GetRequests(kLink).size(); }
};

TEST_F(OtherLogins, AFailedLinkIsUndoneAndSentOnceMoreFiveSecondsLater) {
    Server().AddFault(server::Fault::Fail, kLink, 2);
    Play("login accept");
    Play("tap GoogleLoginBtn");
    ASSERT_TRUE(RunUntil([&] { return Links() == 1; }));
    // Each failure undoes the sign-in on the device and arms one more try.
    for (std::size_t sent = 2; sent <= 3; ++sent) {
        int frames = 0;
        while (Links() < sent && frames < 10 * kFramesASecond) {
            Frames(1);
            ++frames;
        }
        ASSERT_EQ(Links(), sent);
        EXPECT_FALSE(tarnwick::TWSocialLoginAdapter::GetInstance()->GetGoogleSignInStatus());
        EXPECT_GE(frames, 4 * kFramesASecond);
        const auto body = Server().GetRequests(kLink).back().body;
        EXPECT_NE(body.find(R"("loginType":"google")"), std::string::npos) << body;
    }
    // The third answer is a success: nothing more is sent.
    Frames(8 * kFramesASecond);
    EXPECT_EQ(Links(), 3u);
}

TEST_F(OtherLogins, ALinkOfThisPlayerSwapsTheButtonsAndAnotherPlayersClosesThePopup) {
    Play("login accept");
    Play("tap AppleLoginBtn");
    // The first login pays the reward for connecting, over the popup.
    Play("wait popup FacebookSyncRewardPopup");
    Play("wait ready Collect");
    Play("tap Collect");
    Play("wait ready AppleUnlinkBtn");
    EXPECT_EQ(Links(), 1u);

    // A reload of the linked player closes the popup, which the connecting popup replaces.
    Play("dismiss");
    Play("open popup SingleSignOnPopup");
    Play("wait ready GoogleLoginBtn");
    Server().Answer(kLink, R"({"status": 200, "data": {"status": 3, "blobId": "elsewhere"}})");
    Play("login accept");
    Play("tap GoogleLoginBtn");
    ASSERT_TRUE(RunUntil([&] { return Links() == 2; }));
    Play("wait popup FacebookLoginFlowPopup");
}

// The panels reach the container and the e-mail form by name while the popup is open, and nothing reaches them once it
// has closed, however often it opens.
TEST_F(OtherLogins, ThePanelsControllersLiveAsLongAsThePopup) {
    using velisto::TWWidgetsManager;
    const char* const names[] = {tarnwick::BaseSignInWidgetController::kName,
                                 tarnwick::EmailLoginWidgetController::kName};
    for (int opening = 1; opening <= 2; ++opening) {
        if (opening > 1) Play("open popup SingleSignOnPopup\nwait ready GoogleLoginBtn");
        for (const char* name : names) {
            const auto* controller = TWWidgetsManager::GetController(name);
            ASSERT_NE(controller, nullptr) << name << ", opening " << opening;
            EXPECT_NE(controller->GetView(), nullptr) << name << ", opening " << opening;
        }
        Play("dismiss");
        for (const char* name : names)
            EXPECT_EQ(TWWidgetsManager::GetController(name), nullptr) << name << ", opening " << opening;
    }
}

} // namespace
} // namespace test
