/*
 * Runs Google, Apple and Facebook sign-ins through the login adapter and checks three views of
 * each result: what the delegate is told, what the adapter then reports, and what the development
 * server recorded or was asked. A test scripts the platform's reply with Play, starts a login, and
 * runs frames until an outcome arrives or the sign-in has settled. ToldAdapter collects the
 * outcomes as text, while SocialLogins supplies the waiting and the query into the server's world.
 * Steps within a test build on each other, so the expected lists and request counts grow from one
 * step to the next.
 */
#include "features/accounts/TWSocialLoginAdapter.h"

#include "data/player/TWUserDataManager.h"
#include "engine/base/CallbackTarget.h"
#include "features/accounts/LoginAccess.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/VLSUserDefaults.h"
#include "jni/TWFacebookManagerJni.h"
#include "jni/TWSocialLoginManagerJni.h"
#include "server/DevServer.h"
#include "server/SocialNetwork.h"
#include "tests/support/GameCoreTest.h"

namespace test {
namespace {

using tarnwick::Logins;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps each call as one string in the order of arrival, so a single ElementsAre checks network,
// result, number and order together: a Google success followed by an Apple failure would read
// "google:yes", "apple:no".
struct ToldAdapter : tarnwick::TWSocialLoginAdapterDelegate {
    void LoggedIn(const std::string& loginType, bool success) override {
        outcomes.push_back(loginType + (success ? ":yes" : ":no"));
    }
    std::vector<std::string> outcomes;
};

class SocialLogins : public GameCoreTest {
protected:
    SocialLogins() { Load(); }

    /// Until the sign-in has ended one way or the other, and the notifications have been delivered.
    void Settle() { Frames(30); }

    /// Whether the server would link the account to this device's player.
    bool SignedInOnServer(const std::string& network, const std::string& id) {
        bool signedIn = false;
        const std::string device = tarnwick::TWUserDataManager::GetInstance()->GetTWID();
        // The callback writes into the local captured by reference, which is returned right below,
        // so it must have run by the time WithWorld returns.
        Server().WithWorld(
            [&](server::World& world) { signedIn = server::social::IsSignedIn(world, network, id, device); });
        return signedIn;
    }

    ToldAdapter told;
};

TEST_F(SocialLogins, OneTapGoogleIsToldOnlyOnceTheServerConfirmsTheToken) {
    Play("login accept");
    Logins().ShowGoogleLogin(&told);
    // A fatal check, because without an outcome the token request examined below may not have been
    // made yet.
    ASSERT_TRUE(RunUntil([&] { return !told.outcomes.empty(); }));
    EXPECT_THAT(told.outcomes, ElementsAre("google:yes"));
    const auto checks = Server().GetRequests("Googleauth.verifyToken");
    ASSERT_EQ(checks.size(), 1u);
    // The body is searched as plain text, so key and value must stand together without a space:
    // for the id abc the match is "id_token":"abc". This ties the checked token to the id that the
    // adapter reports.
    EXPECT_NE(checks[0].body.find(R"("id_token":")" + Logins().GetGoogleId() + '"'), std::string::npos)
        << checks[0].body;
    EXPECT_TRUE(Logins().GetGoogleSignInStatus());
    EXPECT_FALSE(Logins().GetGoogleLoginEmail().empty());

    // The plain flow needs no check.
    Logins().ShowGoogleLogin(&told);
    // Enters at the native success callback itself, with told registered by the call just before.
    // The count of verifyToken requests stays at one below, which shows that this path reports
    // success without asking the server.
    tarnwick::nativeGoogleLoginSuccessCallback();
    Settle();
    EXPECT_THAT(told.outcomes, ElementsAre("google:yes", "google:yes"));
    EXPECT_EQ(Server().GetRequests("Googleauth.verifyToken").size(), 1u);
}

TEST_F(SocialLogins, EveryAnswerButAConfirmationSignsGoogleOut) {
    // Three different ways of not confirming: a successful call whose data carries status 0, a
    // call that itself has status 401, and an array where an object is expected. Each must end in
    // "google:no" and a signed-out state.
    for (const char* reply : {R"({"status":200,"data":{"status":0}})", R"({"status":401})", R"([])"}) {
        Server().Answer("Googleauth.verifyToken", reply);
        Play("login accept");
        // A fresh delegate for each reply, since an outcome left from the round before would end
        // the wait at once.
        ToldAdapter one;
        Logins().ShowGoogleLogin(&one);
        ASSERT_TRUE(RunUntil([&] { return !one.outcomes.empty(); })) << reply;
        EXPECT_THAT(one.outcomes, ElementsAre("google:no")) << reply;
        EXPECT_FALSE(Logins().GetGoogleSignInStatus()) << reply;
    }
    // Takes the last canned reply away, so that the remaining case is decided by the failing call
    // and not by the "[]" of the loop.
    Server().ClearAnswer("Googleauth.verifyToken");
    Server().AddFault(server::Fault::Fail, "Googleauth.verifyToken");
    Play("login accept");
    Logins().ShowGoogleLogin(&told);
    ASSERT_TRUE(RunUntil([&] { return !told.outcomes.empty(); }));
    EXPECT_THAT(told.outcomes, ElementsAre("google:no"));
    EXPECT_FALSE(Logins().GetGoogleSignInStatus());
}

TEST_F(SocialLogins, OnlyTheNewestDelegateIsToldAndAnUnwantedSignInIsUndone) {
    ToldAdapter first;
    Play("login cancel");
    Logins().ShowGoogleLogin(&first);
    // Replaces the first delegate while its login is still open. The one cancellation is then
    // reported to told alone, and first hears nothing.
    Logins().ShowGoogleLogin(&told);
    Settle();
    EXPECT_THAT(first.outcomes, IsEmpty());
    EXPECT_THAT(told.outcomes, ElementsAre("google:no"));

    Play("login accept");
    Logins().ShowAppleLogin(&told);
    // Withdraws the delegate before the accepted sign-in has been delivered. With nobody left to
    // tell, the adapter must end signed out, and told keeps just its earlier entry.
    Logins().RemoveDelegate();
    Settle();
    EXPECT_THAT(told.outcomes, ElementsAre("google:no"));
    EXPECT_FALSE(Logins().GetAppleSignInStatus());

    Play("login accept");
    Logins().ShowAppleLogin(&told);
    Settle();
    EXPECT_THAT(told.outcomes, ElementsAre("google:no", "apple:yes"));
    EXPECT_TRUE(Logins().GetAppleSignInStatus());
    EXPECT_FALSE(Logins().GetAppleId().empty());
    Logins().ShowAppleLogout();
    EXPECT_FALSE(Logins().GetAppleSignInStatus());
    EXPECT_EQ(Logins().GetAppleId(), "");
    EXPECT_EQ(Logins().GetFromKeyItem("any"), "");
}

// Linking has two stages here: the platform login, then the Game.updateSocialLogin request. The
// delegate hears of success after the second, and hears nothing when the reply names another
// player's blobId.
TEST_F(SocialLogins, AFacebookLinkTellsItsDelegateOnlyWhenTheLoginIsThisPlayers) {
    Play("login accept");
    Logins().ShowFacebookLogin("", "free_coins", &told);
    ASSERT_TRUE(RunUntil([&] { return !told.outcomes.empty(); }));
    EXPECT_THAT(told.outcomes, ElementsAre("facebook:yes"));
    EXPECT_FALSE(Logins().getHandleUpdateSocialLogin());
    const auto links = Server().GetRequests("Game.updateSocialLogin");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(links[0].body.find("facebook"), std::string::npos);

    Server().Answer("Game.updateSocialLogin", R"({"status":200,"data":{"status":2,"blobId":"other"}})");
    ToldAdapter later;
    Logins().ShowFacebookLogin("", "free_coins", &later);
    // No delegate call is expected this time, so the second link request is what can be waited
    // for. The frames that follow let its reply be handled before the empty list is checked.
    ASSERT_TRUE(RunUntil([&] { return Server().GetRequests("Game.updateSocialLogin").size() == 2; }));
    Settle();
    EXPECT_THAT(later.outcomes, IsEmpty());
}

TEST_F(SocialLogins, AFailedFacebookLoginLinksNothingLater) {
    Play("login cancel");
    Logins().ShowFacebookLogin("", "free_coins", &told);
    Settle();
    // A cancelled login must clear this flag; if it stayed set, the next Facebook login would be
    // linked although its caller did not ask for that.
    EXPECT_FALSE(Logins().getHandleUpdateSocialLogin());
    EXPECT_THAT(told.outcomes, IsEmpty());

    // A later login for a screen that waits itself is told, and not linked.
    Play("login accept");
    ToldAdapter waiting;
    Logins().ShowFacebookLogin(&waiting, "");
    ASSERT_TRUE(RunUntil([&] { return !waiting.outcomes.empty(); }));
    EXPECT_THAT(waiting.outcomes, ElementsAre("facebook:yes"));
    Settle();
    EXPECT_THAT(Server().GetRequests("Game.updateSocialLogin"), IsEmpty());
}

TEST_F(SocialLogins, TheServerLinksAnAccountFromThisDeviceOnlyWhileItIsSignedIn) {
    tarnwick::TWFacebookAdapter& facebook = *tarnwick::TWFacebookAdapter::GetInstance();
    Play("social account 100001 Sunny Tester");
    // Holds the differing calls of each network as functions, so that one loop body serves all
    // three. The id is a function as well, because it is known only after the sign-in.
    const struct {
        std::string network;
        std::function<void()> signIn;
        std::function<std::string()> id;
        std::function<void()> signOut;
    } networks[] = {
        {"apple", [this] { Logins().ShowAppleLogin(&told); }, [] { return Logins().GetAppleId(); },
         [] { Logins().ShowAppleLogout(); }},
        {"google", [this] { Logins().ShowGoogleLogin(&told); }, [] { return Logins().GetGoogleId(); },
         [] { Logins().ShowGoogleLogout(); }},
        {"facebook", [this] { Play("social login"); }, [&facebook] { return facebook.GetUserID(); },
         [&facebook] { facebook.LogoutFB(); }},
    };
    for (const auto& network : networks) {
        Play("login accept");
        network.signIn();
        Settle();
        // Copied before signing out, as Apple's id reads empty after a logout and the last check
        // still needs the old one.
        const std::string id = network.id();
        ASSERT_FALSE(id.empty()) << network.network;
        EXPECT_TRUE(SignedInOnServer(network.network, id)) << network.network;
        // The same id must not count under another network: an Apple id is asked for as Google, a
        // Google or Facebook id as Apple.
        EXPECT_FALSE(SignedInOnServer(network.network == "apple" ? "google" : "apple", id)) << network.network;
        network.signOut();
        Settle();
        EXPECT_FALSE(SignedInOnServer(network.network, id)) << network.network;
    }
}

} // namespace
} // namespace test
