#include "features/accounts/TWSocialLoginAdapter.h"

#include "engine/base/CallbackTarget.h"
#include "foundation/VLSUserDefaults.h"
#include "jni/TWFacebookManagerJni.h"
#include "jni/TWSocialLoginManagerJni.h"
#include "server/DevServer.h"
#include "tests/support/GameCoreTest.h"

namespace test {
namespace {

using tarnwick::TWSocialLoginAdapter;
using testing::ElementsAre;
using testing::IsEmpty;

struct Told : tarnwick::TWSocialLoginAdapterDelegate {
    void LoggedIn(const std::string& loginType, bool success) override {
        outcomes.push_back(loginType + (success ? ":yes" : ":no"));
    }
    std::vector<std::string> outcomes;
};

class SocialLogins : public GameCoreTest {
protected:
    SocialLogins() { Load(); }

    static TWSocialLoginAdapter& Adapter() { return *TWSocialLoginAdapter::GetInstance(); }

    /// Until the sign-in has ended one way or the other, and the notifications have been delivered.
    void Settle() { Frames(30); }

    Told told;
};

TEST_F(SocialLogins, OneTapGoogleIsToldOnlyOnceTheServerConfirmsTheToken) {
    Play("login accept");
    Adapter().ShowGoogleLogin(&told);
    ASSERT_TRUE(RunUntil([&] { return !told.outcomes.empty(); }));
    EXPECT_THAT(told.outcomes, ElementsAre("google:yes"));
    const auto checks = Server().GetRequests("Googleauth.verifyToken");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_NE(checks[0].body.find(R"("id_token":")" + Adapter().GetGoogleId() + '"'), std::string::npos)
        << checks[0].body;
    EXPECT_TRUE(Adapter().GetGoogleSignInStatus());
    EXPECT_FALSE(Adapter().GetGoogleLoginEmail().empty());

    // The plain flow needs no check.
    Adapter().ShowGoogleLogin(&told);
    tarnwick::nativeGoogleLoginSuccessCallback();
    Settle();
    EXPECT_THAT(told.outcomes, ElementsAre("google:yes", "google:yes"));
    EXPECT_EQ(Server().GetRequests("Googleauth.verifyToken").size(), 1u);
}

TEST_F(SocialLogins, EveryAnswerButAConfirmationSignsGoogleOut) {
    for (const char* reply : {R"({"status":200,"data":{"status":0}})", R"({"status":401})", R"([])"}) {
        Server().Answer("Googleauth.verifyToken", reply);
        Play("login accept");
        Told one;
        Adapter().ShowGoogleLogin(&one);
        ASSERT_TRUE(RunUntil([&] { return !one.outcomes.empty(); })) << reply;
        EXPECT_THAT(one.outcomes, ElementsAre("google:no")) << reply;
        EXPECT_FALSE(Adapter().GetGoogleSignInStatus()) << reply;
    }
    Server().ClearAnswer("Googleauth.verifyToken");
    Server().AddFault(server::Fault::Fail, "Googleauth.verifyToken");
    Play("login accept");
    Adapter().ShowGoogleLogin(&told);
    ASSERT_TRUE(RunUntil([&] { return !told.outcomes.empty(); }));
    EXPECT_THAT(told.outcomes, ElementsAre("google:no"));
    EXPECT_FALSE(Adapter().GetGoogleSignInStatus());
}

TEST_F(SocialLogins, OnlyTheNewestDelegateIsToldAndAnUnwantedSignInIsUndone) {
    Told first;
    Play("login cancel");
    Adapter().ShowGoogleLogin(&first);
    Adapter().ShowGoogleLogin(&told);
    Settle();
    EXPECT_THAT(first.outcomes, IsEmpty());
    EXPECT_THAT(told.outcomes, ElementsAre("google:no"));

    Play("login accept");
    Adapter().ShowAppleLogin(&told);
    Adapter().RemoveDelegate();
    Settle();
    EXPECT_THAT(told.outcomes, ElementsAre("google:no"));
    EXPECT_FALSE(Adapter().GetAppleSignInStatus());

    Play("login accept");
    Adapter().ShowAppleLogin(&told);
    Settle();
    EXPECT_THAT(told.outcomes, ElementsAre("google:no", "apple:yes"));
    EXPECT_TRUE(Adapter().GetAppleSignInStatus());
    EXPECT_FALSE(Adapter().GetAppleId().empty());
    Adapter().ShowAppleLogout();
    EXPECT_FALSE(Adapter().GetAppleSignInStatus());
    EXPECT_EQ(Adapter().GetAppleId(), "");
    EXPECT_EQ(Adapter().GetFromKeyItem("any"), "");
}

TEST_F(SocialLogins, AFacebookLinkTellsItsDelegateOnlyWhenTheLoginIsThisPlayers) {
    Play("login accept");
    Adapter().ShowFacebookLogin("", "free_coins", &told);
    ASSERT_TRUE(RunUntil([&] { return !told.outcomes.empty(); }));
    EXPECT_THAT(told.outcomes, ElementsAre("facebook:yes"));
    EXPECT_FALSE(Adapter().getHandleUpdateSocialLogin());
    const auto links = Server().GetRequests("Game.updateSocialLogin");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(links[0].body.find("facebook"), std::string::npos);

    Server().Answer("Game.updateSocialLogin", R"({"status":200,"data":{"status":2,"blobId":"other"}})");
    Told later;
    Adapter().ShowFacebookLogin("", "free_coins", &later);
    ASSERT_TRUE(RunUntil([&] { return Server().GetRequests("Game.updateSocialLogin").size() == 2; }));
    Settle();
    EXPECT_THAT(later.outcomes, IsEmpty());
}

TEST_F(SocialLogins, AFailedFacebookLoginLinksNothingLater) {
    Play("login cancel");
    Adapter().ShowFacebookLogin("", "free_coins", &told);
    Settle();
    EXPECT_FALSE(Adapter().getHandleUpdateSocialLogin());
    EXPECT_THAT(told.outcomes, IsEmpty());

    // A later login for a screen that waits itself is told, and not linked.
    Play("login accept");
    Told waiting;
    Adapter().ShowFacebookLogin(&waiting, "");
    ASSERT_TRUE(RunUntil([&] { return !waiting.outcomes.empty(); }));
    EXPECT_THAT(waiting.outcomes, ElementsAre("facebook:yes"));
    Settle();
    EXPECT_THAT(Server().GetRequests("Game.updateSocialLogin"), IsEmpty());
}

} // namespace
} // namespace test
