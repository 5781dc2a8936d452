/*
 * Plays links, switches, sign-ins and deletions of accounts through the user-data manager, and
 * checks both what the device remembers and what the server holds. A login under way is noted in
 * the user defaults; the server's answer then completes the link or leads to a popup that offers
 * the switch, with the note left in place. A switch succeeds only if the login already leads to
 * the target player, so tests write that link to the server first. One fixture works on a bare
 * record, the other on a fully loaded game that can load again after the switch.
 */
#include "server/Identities.h"
#include "server/Json.h"
#include "server/SocialNetwork.h"
#include "server/Store.h"
#include "server/World.h"
#include "services/device/TWGenericUtils.h"
#include "tests/data/player/PlayerTest.h"
#include "tests/support/GameCoreTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using velisto::UserDefaults;

// Holds the type of a login that is not settled yet, such as "apple", and reads as empty once it
// is.
constexpr const char* kPendingLoginKey = "INCOMPLETE_SWITCHACCOUNT";

// Starts with a loaded record whose device the server already knows as `kPlayer`.
class PlayerLogins : public PlayerTest {
protected:
    PlayerLogins() {
        // The platform id that the server gives this device, which leads to the player and links the accounts that
        // the device signed in to.
        std::string platformId;
        Server().WithWorld([&](server::World& world) {
            // Set before the device is identified, so that it is tied to the player whom the base
            // fixture created and not to some other key.
            world.presetPlayerKeys = {kPlayer};
            platformId = server::IdentifyPlayer(world, "", Device());
        });
        Manager().TWIDAdvancedFetchCompleted(platformId);
        Load();
    }

    static std::string Device() { return velisto::TWGenericUtils::GetIdentifierForVendor(); }

    /// Signed in to the account "id-1" of the network, or with the e-mail address as it is.
    bool LogIn(const std::string& type) {
        if (type != "email") {
            // The server checks social logins against the network, so the device has to be signed
            // in there first. An e-mail login has no such record.
            Server().WithWorld([&](server::World& world) { server::social::SetSignIn(world, type, Device(), "id-1"); });
        }
        // The manager expects the note to exist already. Writing it here lets a test see whether
        // it is cleared or kept.
        UserDefaults().setString(type, kPendingLoginKey);
        return Await([&](Waiter* told) { Manager().UpdateSocialLogin(type, "a@b.test", "id-1", told); });
    }

    // Returns whether the delegate was told of success, which is also true when the server refuses
    // the switch. Use Status() for the verdict.
    bool Switch(const std::string& newPlayer, const std::string& type = "apple") {
        return Await([&](Waiter* told) { Manager().SyncBlobID(newPlayer, kPlayer, "id-1", "", type, told); });
    }

    /// Linked from the other player's own device.
    void LinkElsewhere(const std::string& type, const std::string& otherPlayer) {
        Server().WithWorld([&](server::World& world) {
            // Uses the same account id as LogIn, so the next login of this type runs into the
            // other player.
            world.store.Put(server::kLogins, type + ":id-1", server::MakeObject({{"blob_id", otherPlayer}}));
        });
    }

    // Reads the server's copy, which changes only when a save has arrived, not the client's
    // record.
    std::string NameOnServer(const std::string& key) {
        std::string name;
        Server().WithWorld([&](server::World& world) { name = server::PlayerRecord(world, key).Text("firstName"); });
        return name;
    }

    int Status() const { return tree::Int(waiter.reply, "status"); }
};

TEST_F(PlayerLogins, FreeLoginIsLinkedAndRewardedAfterTheDelegateIsTold) {
    // Runs while the delegate is being told, when the reward popup must not have been asked for
    // yet.
    waiter.whenTold = [&] { EXPECT_EQ(game.rewardPopups, 0); };
    ASSERT_TRUE(LogIn("apple"));
    EXPECT_EQ(game.rewardPopups, 1);
    EXPECT_TRUE(UserDefaults().getBool("APPLE_LINKED"));
    EXPECT_EQ(UserDefaults().getString("LOGIN_TYPE"), "apple");
    EXPECT_EQ(UserDefaults().getString(kPendingLoginKey), "");
    EXPECT_EQ(game.spinners, 0);
}

TEST_F(PlayerLogins, LoginOfAnotherPlayerOffersTheSwitchAndStaysPending) {
    // More than 32 bits can hold, to show that the popup receives the full amount as text.
    ChangeOnServer([](server::PlayerRecord& other) { other.SetNumber("coins", 7'000'000'000); }, "player-b");
    LinkElsewhere("apple", "player-b");

    // True means that the request was answered, not that the account was linked.
    ASSERT_TRUE(LogIn("apple"));
    EXPECT_THAT(game.popups, ElementsAre("SwitchAccountsPopup"));
    EXPECT_EQ(tree::Text(game.popupParameters, "Coin"), "7000000000");
    EXPECT_EQ(tree::Text(game.popupParameters, "newBlobId"), "player-b");
    EXPECT_EQ(UserDefaults().getString(kPendingLoginKey), "apple");

    // The login does not lead to this player, so the reply carries another status and the account
    // must not be marked as linked. The same login then works for its real owner.
    EXPECT_TRUE(Switch("player-without-this-login"));
    EXPECT_NE(Status(), 200);
    EXPECT_FALSE(UserDefaults().getBool("APPLE_LINKED"));
    EXPECT_TRUE(Switch("player-b"));
    EXPECT_EQ(Status(), 200);
    EXPECT_TRUE(UserDefaults().getBool("APPLE_LINKED"));
}

// The record that the device leaves, which no longer holds the social account, is named "Guest" by its own save before
// the delegate hears of the switch; the player switched to gets the account's name, and nothing else of the record
// left behind.
TEST_F(PlayerLogins, SocialSwitchNamesTheRecordLeftGuestAndThePlayerSwitchedToAsTheAccount) {
    ChangeOnServer([](server::PlayerRecord& player) { player.SetText("firstName", "Ann"); });
    Load();
    ChangeOnServer([](server::PlayerRecord& other) { other.SetNumber("coins", 7000); }, "player-b");
    LinkElsewhere("facebook", "player-b");
    Java().Answer("IsLoggedIn", true);
    Java().Answer("GetFirstName", "Bob");
    ASSERT_TRUE(LogIn("facebook"));
    ASSERT_THAT(game.popups, ElementsAre("SwitchAccountsPopup"));
    // Offering the switch must not rename anybody yet.
    ASSERT_EQ(Record().GetFirstName(), "Ann");

    // Checked at the moment of the call, because the record left behind has to be renamed before
    // the delegate hears of the switch.
    waiter.whenTold = [] { EXPECT_EQ(Record().GetFirstName(), "Guest"); };
    ASSERT_TRUE(Switch("player-b", "facebook"));
    ASSERT_EQ(Status(), 200);
    ASSERT_TRUE(RunUntil([&] { return NameOnServer(kPlayer) == "Guest" && NameOnServer("player-b") == "Bob"; }))
        << NameOnServer(kPlayer) << " / " << NameOnServer("player-b");
    // The first parameter names the player a request is for. The account's details go to the new
    // player, while the last full save still belongs to the old one.
    EXPECT_EQ(SentParameters("User.saveFacebookDetails")[0], "player-b");
    EXPECT_EQ(SentParameters(kFullSave)[0], kPlayer);
    EXPECT_EQ(Server().GetCoins("player-b"), 7000);
}

TEST_F(PlayerLogins, RefusedOrIncompleteLoginChangesNothing) {
    // In turn: a refusal around a body that looks like success, a success without data, an inner
    // status that does not link, and a reply that is no dictionary at all.
    for (const char* result : {R"({"status":403,"data":{"status":1}})", R"({"status":200})",
                               R"({"status":200,"data":{"status":2}})", "[]"}) {
        Server().Answer("Game.updateSocialLogin", result);
        // The two delegates get different verdicts: the one passed to the login is told that the
        // request was answered, the custom one that nothing was linked.
        Waiter listener;
        Manager().AddUpdateSocialLoginCustomDelegate(&listener);
        EXPECT_TRUE(LogIn("email")) << result;
        EXPECT_EQ(listener.calls, 1);
        EXPECT_FALSE(listener.success) << result;
    }
    EXPECT_FALSE(UserDefaults().haveKey("LOGIN_COMPLETED"));
    EXPECT_THAT(game.popups, IsEmpty());
    // An e-mail login sends just these three fields, although the call was also given an account
    // id.
    EXPECT_THAT(SentParameters("Game.updateSocialLogin")[1].getMemberNames(),
                UnorderedElementsAre("loginType", "loginId", "twId"));
}

TEST_F(PlayerLogins, SocialLinkSavesTheProfileAndTheMailChoice) {
    Java().Answer("IsLoggedIn", true);
    // The quotes show that the name survives being written into a request and read back.
    Java().Answer("GetFirstName", "Jo \"Ace\"");
    Java().Answer("GetEmail", "jo@b.test");
    // Has to be chosen before the login, which passes it on.
    Manager().SetSubScribeEmailFlag("0");
    ASSERT_TRUE(LogIn("facebook"));
    ASSERT_TRUE(RunUntil([] { return Manager().GetFirstName() == "Jo \"Ace\""; }));
    AwaitRequests("LeanPlum.subscribeEmail", 1);
    // Used to read the record here; the save that follows writes it back unchanged.
    ChangeOnServer([](server::PlayerRecord& player) { EXPECT_EQ(player.Text("emailOptOut"), "0"); });
}

TEST_F(PlayerLogins, PasswordsArriveAsTypedAndAreNeverLogged) {
    int account = 0;
    // Texts that careless handling would turn into a number, a null or a dictionary, or that need
    // escaping inside JSON.
    for (const std::string password : {"007", "12#45", "a\"b", "back\\slash", "__null__", "{}"}) {
        // A new address in each round, so that no sign-up meets an existing account.
        const std::string email = std::to_string(++account) + "@b.test";
        Await([&](Waiter* told) { Manager().EmailSignUp(email, password, "", told); });
        EXPECT_EQ(SentParameters("Web.signup")[1], password);
        Await([&](Waiter* told) { Manager().EmailSignIn(email, password, told); });
        EXPECT_EQ(SentParameters("Web.signin")[1], password);
        EXPECT_EQ(Status(), 200) << password;
    }
    // The first account has the password "007". If it were treated as a number anywhere, "7" would
    // open it; instead the request is answered with another status.
    EXPECT_TRUE(Await([](Waiter* told) { Manager().EmailSignIn("1@b.test", "7", told); }));
    EXPECT_NE(Status(), 200);
    EXPECT_EQ(CountLogLines("12#45"), 0);
}

TEST_F(PlayerLogins, EmailAccountIsForgottenOnlyWhenTheServerAnswers) {
    UserDefaults().setString("a@b.test", "EMAIL_LOGGED_IN");
    // The first logout fails and must leave the stored address alone; the second gets through and
    // clears it.
    Server().AddFault(server::Fault::Fail, "Web.logout");
    EXPECT_FALSE(Await([](Waiter* told) { Manager().RemoveAllLogins(told); }));
    EXPECT_EQ(UserDefaults().getString("EMAIL_LOGGED_IN"), "a@b.test");
    EXPECT_TRUE(Await([](Waiter* told) { Manager().RemoveLoginOnContinue("email", told); }));
    EXPECT_EQ(UserDefaults().getString("EMAIL_LOGGED_IN"), "");
}

TEST_F(PlayerLogins, NameCheckAndDeletionCarryTheirDigests) {
    for (const auto& [name, refused] : {std::pair{"007", false}, {"A|b", false}, {"Darn it", true}}) {
        // The copy in the capture is needed because C++17 does not let a lambda capture a
        // structured binding directly.
        EXPECT_TRUE(Await([name = name](Waiter* told) { Manager().ValidateBadWord(name, told, false); }));
        // The reply's "data" is true for a name that is refused.
        EXPECT_EQ(tree::Bool(waiter.reply, "data"), refused) << name;
    }
    // Gives the record something to lose, so that zero coins afterwards prove the deletion.
    ChangeOnServer([](server::PlayerRecord& player) { player.SetNumber("coins", 5); });
    EXPECT_TRUE(Await([](Waiter* told) { Manager().DeleteAccount(told); }));
    EXPECT_EQ(Server().GetCoins(kPlayer), 0);
    // The status is text here and still has to count as a failure.
    Server().Answer("User.clearData", R"({"status":"500"})");
    EXPECT_FALSE(Await([](Waiter* told) { Manager().DeleteAccount(told); }));
}

/// A loaded game in which the player has just used the e-mail login of another, richer player.
class PlayerSwitch : public GameCoreTest {
protected:
    static tarnwick::TWUserDataManager& Manager() { return *tarnwick::TWUserDataManager::GetInstance(); }

    void SetUp() override {
        Server().WithWorld([](server::World& world) {
            server::PlayerRecord other(world, "other");
            // At version 10 the record needs no migration when the game loads it after a switch.
            other.SetNumber("blobVersion", 10);
            other.SetNumber("coins", 777);
            other.Save();
            world.store.Put("logins", "email:a@b.test", server::MakeObject({{"blob_id", "other"}}));
            // This device has signed in with the address, which may therefore be linked from here.
            Json::Value holders(Json::arrayValue);
            holders.append(kPlayerKey);
            world.store.Put("emailAccounts", "a@b.test",
                            server::MakeObject({{"holders", holders}, {"verified", true}, {"owner", "other"}}));
        });
        // Has to be registered before the login below asks for the popup.
        Delegate().popupNames.insert("SwitchAccountsPopup");
        Load();
        UserDefaults().setString("a@b.test", "EMAIL_LOGGED_IN");
        UserDefaults().setString("email", kPendingLoginKey);
        Manager().UpdateSocialLogin("email", "", "a@b.test", nullptr);
        // The login is given no delegate, so the popup is the sign that the answer came. Tests of
        // this fixture begin with the switch offered and undecided.
        ASSERT_TRUE(RunUntil([&] { return !Delegate().popupsMade.empty(); }));
    }
};

TEST_F(PlayerSwitch, UndecidedLoginIsUndoneByTheNextLoading) {
    // Loading again without a decision signs the address out and keeps the player.
    Reload();
    EXPECT_TRUE(RunUntil([] { return UserDefaults().getString("EMAIL_LOGGED_IN").empty(); }));
    EXPECT_EQ(Manager().GetBlobID(), kPlayerKey);
}

TEST_F(PlayerSwitch, SwitchLoadsTheOtherPlayersRecord) {
    Waiter waiter;
    Manager().SyncBlobID("other", kPlayerKey, "a@b.test", "", "email", &waiter);
    ASSERT_TRUE(RunUntil([&] { return waiter.calls == 1; }));
    // The switch is followed by a new loading, which is what brings in the other record with its
    // 777 coins.
    Reload();
    EXPECT_EQ(sunnyCove::SunnyUserData::GetInstance()->coins, 777);
}

// Switched through a social account and loaded again: the record left behind is named "Guest", and nothing of it,
// its name least of all, reaches the record switched to, which the account names.
TEST_F(PlayerSwitch, SocialSwitchSavesGuestOnlyToTheRecordLeftBehind) {
    const auto nameOf = [this](const std::string& key) {
        std::string name;
        Server().WithWorld([&](server::World& world) { name = server::PlayerRecord(world, key).Text("firstName"); });
        return name;
    };
    Manager().SetFirstName("Ann");
    // Waits for "Ann" to reach the server, so that this save is done before the switch and "Guest"
    // is a visible change later.
    ASSERT_TRUE(RunUntil([&] { return nameOf(kPlayerKey) == "Ann"; }));
    Server().WithWorld([](server::World& world) {
        world.store.Put("logins", "facebook:id-1", server::MakeObject({{"blob_id", "other"}}));
        server::social::SetSignIn(world, "facebook", velisto::TWGenericUtils::GetIdentifierForVendor(), "id-1");
    });
    Java().Answer("IsLoggedIn", true);
    Java().Answer("GetFirstName", "Bob");
    // Removes the popup left by the e-mail login of the setup, or the wait below would end at
    // once.
    Delegate().popupsMade.clear();
    UserDefaults().setString("facebook", kPendingLoginKey);
    Manager().UpdateSocialLogin("facebook", "", "id-1", nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Delegate().popupsMade.empty(); }));

    Waiter waiter;
    Manager().SyncBlobID("other", kPlayerKey, "id-1", "", "facebook", &waiter);
    ASSERT_TRUE(RunUntil([&] { return waiter.calls == 1; }));
    Reload();
    ASSERT_TRUE(RunUntil([&] { return nameOf(kPlayerKey) == "Guest" && nameOf("other") == "Bob"; }))
        << nameOf(kPlayerKey) << " / " << nameOf("other");
    // Leaves time for a late save to arrive. Only after it do the checks show that nothing of the
    // old record overwrote the new one.
    Frames(120);
    EXPECT_EQ(Manager().GetBlobID(), "other");
    EXPECT_EQ(nameOf("other"), "Bob");
    EXPECT_EQ(Server().GetCoins("other"), 777);
    EXPECT_EQ(sunnyCove::SunnyUserData::GetInstance()->coins, 777);
}

TEST_F(PlayerSwitch, LoginWhoseRecordMustBeLoadedAgainReloads) {
    Server().Answer("Game.updateSocialLogin", R"({"status":200,"data":{"status":3,"blobId":"player1"}})");
    Manager().UpdateSocialLogin("email", "", "a@b.test", nullptr);
    // The first initialisation is the one from the setup, so two means that the login itself
    // started a reload.
    EXPECT_TRUE(RunUntil([&] { return Delegate().initialisations == 2; }));
    EXPECT_EQ(UserDefaults().getString(kPendingLoginKey), "");
}

} // namespace
} // namespace test
