/*
 * Plays through the switch to another player's account, from the offer in a popup to the server's
 * answer, and checks the popup's pictures and the texts of the connecting popup. The fixture signs
 * in to Google and marks a switch as pending in the user defaults; each server test then offers
 * the switch, sets the server's answer and taps the button. That pending mark and the Google login
 * are what the tests read afterwards to tell a finished or abandoned switch from one still open.
 * The picture test builds the view directly, without the popup, and looks at the order and kind of
 * its children.
 */
#include "core/TWGame.h"
#include "features/accounts/FacebookLoginFlowWidgetView.h"
#include "features/accounts/LoginAccess.h"
#include "features/accounts/SwitchAccountsWidgetView.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "foundation/VLSUserDefaults.h"
#include "net/assets/RemoteImageWidget.h"
#include "server/DevServer.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/ScratchPackage.h"
#include "ui/popups/TWPopupManager.h"

namespace test {
namespace {

using tarnwick::Logins;
using tarnwick::RemoteImageWidget;
using tarnwick::SwitchAccountsWidgetView;
using velisto::FacebookLoginFlowWidgetView;
using velisto::UserDefaults;

constexpr const char* kSwitch = "Game.syncBlobId";
constexpr int kSwitchFramesASecond = 60;

// Collects the login outcomes in the order they arrive; a list that is no longer empty means that
// the login has answered, with success or without.
struct Told : tarnwick::TWSocialLoginAdapterDelegate {
    void LoggedIn(const std::string&, bool success) override { outcomes.push_back(success); }
    std::vector<bool> outcomes;
};

/// The app in its lobby, signed in to Google, offered the switch to the player who owns that login.
class SwitchAccounts : public AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
        Play("login accept");
        // The adapter gets a pointer to this local object, so SetUp waits for the answer before it
        // returns and the object goes away.
        Told told;
        Logins().ShowGoogleLogin(&told);
        ASSERT_TRUE(RunUntil([&] { return !told.outcomes.empty(); }));
        ASSERT_TRUE(Logins().GetGoogleSignInStatus());
        // The tests read this key back: "google" means that the switch is still pending, an empty
        // string that it was completed or given up.
        UserDefaults().setString("google", "INCOMPLETE_SWITCHACCOUNT");
        UserDefaults().setString("google", "LOGIN_TYPE");
    }

    void OfferSwitch() {
        // The amounts are sent as strings, and a LevelFactor of 500000000000 would not fit in 32
        // bits.
        EngineDictionary* offer = Tree(R"({"newBlobId": "other-player", "loginType": "google", "Coin": "777777",
                                          "Level": "12", "XP": "40", "LevelFactor": "500000000000"})");
        tarnwick::TWGame::GetInstance()->LoadPopup("SwitchAccountsPopup", true, false, offer);
        Play("wait ready SwitchAccountBtn");
    }

    std::size_t Switches() { return Server().GetRequests(kSwitch).size(); }
};

TEST_F(SwitchAccounts, AFailingServerGetsFourRequestsFiveSecondsApartThenContinueSignsGoogleOut) {
    OfferSwitch();
    Server().AddFault(server::Fault::Fail, kSwitch, 4);
    Play("tap SwitchAccountBtn");
    std::vector<int> sentAt;
    // Each pass notes at most one new request and then runs one frame, so sentAt holds the frame
    // at which each request was first seen. The limit of 40 * 60 = 2400 frames ends the loop if a
    // retry never comes.
    for (int frame = 0; frame < 40 * kSwitchFramesASecond && sentAt.size() < 4; ++frame) {
        if (Switches() > sentAt.size()) sentAt.push_back(frame);
        Frames(1);
    }
    ASSERT_EQ(sentAt.size(), 4u);
    for (std::size_t attempt = 1; attempt < sentAt.size(); ++attempt) {
        // Five seconds are 300 frames. The accepted range of 240 to 419 leaves room for a clock
        // that counts whole seconds and for the time the failure takes to arrive.
        const int gap = sentAt[attempt] - sentAt[attempt - 1];
        // Five whole seconds of the clock after the failure.
        EXPECT_GE(gap, 4 * kSwitchFramesASecond) << attempt;
        EXPECT_LT(gap, 7 * kSwitchFramesASecond) << attempt;
    }
    // After the fourth failure nothing more is sent, and the player may stay.
    Play("wait ready ContinuePlayingBtn");
    // Ten seconds are twice the retry delay, long enough for a fifth request to show itself.
    Frames(10 * kSwitchFramesASecond);
    EXPECT_EQ(Switches(), 4u);
    EXPECT_EQ(UserDefaults().getString("INCOMPLETE_SWITCHACCOUNT"), "google");
    Play("tap ContinuePlayingBtn");
    EXPECT_FALSE(Logins().GetGoogleSignInStatus());
    EXPECT_EQ(UserDefaults().getString("INCOMPLETE_SWITCHACCOUNT"), "");
    Play("wait popup SingleSignOnPopup|none");
}

TEST_F(SwitchAccounts, AnotherPlayersAnswerReloadsBehindTheConnectingPopup) {
    OfferSwitch();
    // The answer names the same player as the offer's newBlobId, which completes the switch and
    // clears the pending mark.
    Server().Answer(kSwitch, R"({"status": 200, "data": {"blobId": "other-player"}})");
    Play("tap SwitchAccountBtn");
    Play("wait popup FacebookLoginFlowPopup");
    EXPECT_EQ(UserDefaults().getString("INCOMPLETE_SWITCHACCOUNT"), "");
    // Signing in to Google signed the player out of nothing else; the new login stays.
    EXPECT_TRUE(Logins().GetGoogleSignInStatus());
}

TEST_F(SwitchAccounts, ARefusedSwitchLeavesTheLoginPending) {
    OfferSwitch();
    Server().Answer(kSwitch, R"({"status": 403, "message": "not that player's login"})");
    Play("tap SwitchAccountBtn");
    ASSERT_TRUE(RunUntil([&] { return Switches() == 1; }));
    // The server has logged the request before the app has handled the answer, so 120 more frames
    // pass before the state is read.
    Frames(2 * kSwitchFramesASecond);
    EXPECT_EQ(UserDefaults().getString("INCOMPLETE_SWITCHACCOUNT"), "google");
    Play("wait popup SwitchAccountsPopup");
}

TEST_F(SwitchAccounts, TheCoinIconsAndTheProfilePicturesStandOnTheirEntriesWithTheDefaultPictureBelowAMissingOne) {
    // The new player's Google picture is cached already; the old player, signed in to nothing else, has none.
    const std::string cached = "Assets/SingleSignOn/SSO_NEWGP_" + whitelabel::PlayerService().GetBlobID();
    // Written under both names, so that the test does not depend on which resolution the app looks
    // for.
    for (const char* suffix : {".jpeg", "-hd.jpeg"}) WriteFile(Documents() / (cached + suffix), SolidPng(88, 88));
    velisto::Owned<velisto::TWWidgetView> view =
        SwitchAccountsWidgetView::Create(Tree(R"({"newBlobId": "other-player", "loginType": "google"})"));
    std::vector<velisto::VLSDrawable*> drawn = view->getChildren();
    // Gives the position among the children, where a lower one is drawn earlier and so lies
    // beneath. An object that is not a child gives drawn.size().
    const auto drawnAt = [&](const velisto::VLSDrawable* object) {
        return std::find(drawn.begin(), drawn.end(), object) - drawn.begin();
    };
    // Counts only the plain objects of that name. The picture widget bears the same name but is
    // not a VLSBasicObject, so 0 means that no default picture was added, even with the widget
    // present.
    const auto plainNamed = [&](const std::string& name) {
        return std::count_if(drawn.begin(), drawn.end(), [&](velisto::VLSDrawable* object) {
            return object->HasName(name) && dynamic_cast<velisto::VLSBasicObject*>(object);
        });
    };

    for (const char* name : {"OldCoinIcon", "NewCoinIcon"}) {
        SCOPED_TRACE(name);
        auto* icon = view->GetWidget<RemoteImageWidget>(name);
        const velisto::layoutData* entry = view->FindLayoutEntry(name);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->type, "Rect");
        // The lookup by layout name must lead to this same widget and not to a second object made
        // for the entry.
        EXPECT_EQ(view->GetLayoutObjectByName<RemoteImageWidget>(name), icon);
        EXPECT_EQ(icon->GetImageStatus(), RemoteImageWidget::kShown) << "the packaged coin was not found";
        EXPECT_TRUE(icon->GetVisibility());
        const EngineRect box = velisto::BoxOf(*entry);
        // Only the widget's origin is rounded; the coin's centre inside it is half the exact box.
        // A box that starts at 10.4 and is 25 wide gives an origin of 10 and a centre of 12.5.
        EXPECT_EQ(icon->GetOrigin().x, std::round(box.MinX()));
        EXPECT_EQ(icon->GetOrigin().y, std::round(box.MinY()));
        // The coin fills the entry's box, drawn at the middle of it.
        const velisto::VLSDrawable* coin = icon->getChildren().at(0);
        EXPECT_FLOAT_EQ(coin->GetCenterX(), box.size.width / 2);
        EXPECT_FLOAT_EQ(coin->GetCenterY(), box.size.height / 2);
        EXPECT_EQ(plainNamed(name), 0);
    }

    auto* oldPicture = view->GetWidget<RemoteImageWidget>("OldProfilePic");
    auto* newPicture = view->GetWidget<RemoteImageWidget>("NewProfilePic");
    ASSERT_NE(oldPicture, nullptr);
    ASSERT_NE(newPicture, nullptr);
    EXPECT_EQ(newPicture->GetImageStatus(), RemoteImageWidget::kShown);
    EXPECT_EQ(plainNamed("NewProfilePic"), 0) << "a shown picture needs no default below it";
    EXPECT_NE(oldPicture->GetImageStatus(), RemoteImageWidget::kShown);
    ASSERT_EQ(plainNamed("OldProfilePic"), 1) << "the player without a picture shows no default";
    const auto defaultPicture = std::find_if(drawn.begin(), drawn.end(), [](velisto::VLSDrawable* object) {
        return object->HasName("OldProfilePic") && dynamic_cast<velisto::VLSBasicObject*>(object);
    });
    EXPECT_LT(drawnAt(*defaultPicture), drawnAt(oldPicture)) << "the default picture hides the player's own";
    // Not cached, the new player's picture is still on its way, and the default shows meanwhile.
    std::filesystem::remove_all(Documents() / "Assets/SingleSignOn");
    // The pointers taken from the first view must not be used from here on. The child list is read
    // again at once because plainNamed refers to drawn itself, not to a copy.
    view = SwitchAccountsWidgetView::Create(Tree(R"({"newBlobId": "other-player", "loginType": "google"})"));
    drawn = view->getChildren();
    EXPECT_EQ(view->GetWidget<RemoteImageWidget>("NewProfilePic")->GetImageStatus(), RemoteImageWidget::kDownloading);
    EXPECT_EQ(plainNamed("NewProfilePic"), 1);
    // An entry that the panel does not list is left to the layout, which makes nothing of a label.
    EXPECT_EQ(view->GetLayoutObjectByName<velisto::VLSDrawable>("NewCoinValue:Small"), nullptr);
}

TEST(FacebookLoginFlow, TheTitleAndTheStagesFollowTheLoginAndTheProgress) {
    EXPECT_EQ(FacebookLoginFlowWidgetView::ConnectingTitle("google"), "CONNECTING TO GOOGLE");
    EXPECT_EQ(FacebookLoginFlowWidgetView::ConnectingTitle("email"), "CONNECTING TO EMAIL");
    // Without a login type the whole title is empty, not a "CONNECTING TO" with nothing after it.
    EXPECT_EQ(FacebookLoginFlowWidgetView::ConnectingTitle(""), "");
    const std::vector<std::string> stages = {"SYNCING...", "SETTING UP YOUR PROFILE...", "ALMOST THERE...",
                                             "COMPLETE!"};
    // The stages are not even quarters: 0.29 * 4 = 1.16 would already point to the second text,
    // yet the first is expected. Progress beyond the last stage, such as 1.5, gives an empty
    // string.
    for (const auto& [progress, text] : std::vector<std::pair<float, std::string>>{{0, "SYNCING..."},
                                                                                   {0.29F, "SYNCING..."},
                                                                                   {0.5F, "SETTING UP YOUR PROFILE..."},
                                                                                   {0.61F, "ALMOST THERE..."},
                                                                                   {0.95F, "COMPLETE!"},
                                                                                   {1.5F, ""}}) {
        EXPECT_EQ(FacebookLoginFlowWidgetView::StageText(stages, progress), text) << progress;
    }
    // At 0.5 the full list gives its second text; a list of one has no second, so the result is
    // empty and the first is not repeated.
    EXPECT_EQ(FacebookLoginFlowWidgetView::StageText({"ONLY"}, 0.5F), "");
}

} // namespace
} // namespace test
