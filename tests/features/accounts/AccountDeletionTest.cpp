/*
 * Drives the account deletion popups of the running app against the development server and checks
 * what is gone at which stage. The fixture loads the game up to the lobby, plants a marker key and
 * a file on the device, and collects the process end statuses in `ends`. Deletion runs in two
 * stages that the tests hold apart: confirming sends User.clearData and removes the player from
 * the server, while the local data stays until the player leaves DeleteConfirmationWidget, by the
 * relaunch button or the back key.
 */
#include "engine/app/ProcessEnd.h"
#include "foundation/VLSUserDefaults.h"
#include "host/script/CoreProbe.h"
#include "server/DevServer.h"
#include "server/Store.h"
#include "server/World.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/Paths.h"

#include <filesystem>

using namespace tarnwick;

namespace {

constexpr const char* kMarkerKey = "AccountDeletionTest.marker";

/// A player who has played a little: a key of the user defaults and a file of the documents folder are the player's.
class AccountDeletionTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss\nwait saved");
        // setString takes the value first and the key second; PlayersDataIsThere reads the same
        // pair back.
        velisto::VLSUserDefaults::standardUserDefaults()->setString("kept", kMarkerKey);
        test::WriteFile(Documents() / "Assets" / "played.txt", "the player's");
        engine::SetProcessEndHandler([this](int status) { ends.push_back(status); });
    }

    // The handler captures this fixture, so it has to be taken out before the fixture and its
    // `ends` are destroyed.
    void TearDown() override { engine::SetProcessEndHandler(nullptr); }

    void ReachRequest() {
        Play("open popup GenericDeleteAccountPopup\nwait frames 60\ntap DeleteAccountBtn\n"
             "wait popup DeleteMyAccountWidget\nwait frames 30");
    }

    void ConfirmDeletion() {
        ReachRequest();
        Play("tap RadioButton\ntap RadioButton1\ntap RadioButton2\nwait ready DeleteBtn\ntap DeleteBtn");
    }

    // A missing button counts as disabled: the lookup runs first and short-circuits the second
    // call.
    static bool DeleteEnabled() { return host::probe::FindInPopup("DeleteBtn") && host::probe::IsEnabled("DeleteBtn"); }

    bool ServerKnows(const std::string& key) {
        bool known = false;
        Server().WithWorld([&](server::World& world) { known = !world.store.Get(server::kPlayers, key).isNull(); });
        return known;
    }

    // True while both traces are in place; losing one of them is enough to make it false.
    bool PlayersDataIsThere() const {
        return velisto::VLSUserDefaults::standardUserDefaults()->getString(kMarkerKey) == "kept" &&
               std::filesystem::exists(Documents() / "Assets" / "played.txt");
    }

    std::vector<int> ends;
};

TEST_F(AccountDeletionTest, TheThreeTicksEnableDeleteAndARefusalDeletesNothing) {
    ReachRequest();
    EXPECT_FALSE(DeleteEnabled());
    Play("tap RadioButton\ntap RadioButton2");
    EXPECT_FALSE(DeleteEnabled());
    Play("tap RadioButton1");
    EXPECT_TRUE(DeleteEnabled());
    // A second tap unticks a ticked button, so the ticks go from 0, 1 and 2 back to 0 and 2.
    Play("tap RadioButton1");
    EXPECT_FALSE(DeleteEnabled());
    Play("tap DeleteBtn\nwait frames 30");
    EXPECT_EQ(Server().CountRequests("User.clearData"), 0) << "the disabled button sends nothing";

    Server().Answer("User.clearData", R"({"status": 500})");
    Play("tap RadioButton1\nwait ready DeleteBtn\ntap DeleteBtn\nwait frames 120");
    EXPECT_EQ(Server().CountRequests("User.clearData"), 1);
    Play("expect popup DeleteMyAccountWidget");
    EXPECT_TRUE(DeleteEnabled()) << "the player may try again";
    EXPECT_TRUE(PlayersDataIsThere());
    EXPECT_TRUE(ServerKnows(kPlayerKey));
    EXPECT_TRUE(ends.empty());
}

TEST_F(AccountDeletionTest, ADeletedPlayerWhoPlaysAgainStartsAsANewPlayer) {
    ConfirmDeletion();
    Play("wait popup DeleteConfirmationWidget");
    EXPECT_FALSE(ServerKnows(kPlayerKey));
    EXPECT_TRUE(PlayersDataIsThere()) << "nothing is wiped before the player chooses";

    Play("wait ready RelauchAppBtn\ntap RelauchAppBtn\nwait frames 2");
    EXPECT_FALSE(PlayersDataIsThere());
    EXPECT_EQ(velisto::VLSUserDefaults::standardUserDefaults()->getString("EMAIL_LOGGED_IN", "unset"), "");
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_NE(whitelabel::PlayerKey(), kPlayerKey);
    EXPECT_TRUE(ServerKnows(whitelabel::PlayerKey()));
    EXPECT_TRUE(ends.empty());
}

TEST_F(AccountDeletionTest, EveryWayOffTheLastPageDeletesTheDataAndEndsTheAppOnce) {
    ConfirmDeletion();
    Play("wait popup DeleteConfirmationWidget\nwait frames 30\nback\nwait frames 30");
    // Comparing the whole vector checks count and status together: {0, 0} or {1} would fail.
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_FALSE(PlayersDataIsThere());
    EXPECT_EQ(Server().CountRequests("User.clearData"), 1);
}

} // namespace
