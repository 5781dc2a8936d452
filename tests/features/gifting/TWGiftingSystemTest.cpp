/*
 * Runs the gifting system against the development server with one player in both roles: first the
 * sender, then, once the social account is switched, the receiver of the same gift. A test sets
 * the sheet and initialises the manager, refreshes the friends, sends, loads the waiting gifts and
 * collects them. Requests are answered over later frames, so each outcome is awaited and then
 * compared in the app's record and the server's store.
 */
#include "features/gifting/TWGiftingSystem.h"

#include "casino/CasinoAccess.h"
#include "data/config/FBAppRequestDetailsVO.h"
#include "data/config/TWGiftUserBlob.h"
#include "data/config/TWGiftingConfig.h"
#include "data/config/TWGiftingDataVO.h"
#include "foundation/TreeReaders.h"
#include "server/DevServer.h"
#include "server/Identities.h"
#include "server/PlayerRecord.h"
#include "server/SocialNetwork.h"
#include "server/World.h"
#include "tests/support/UtilityTest.h"

#include <json/reader.h>

using namespace tarnwick;
using server::Fault;

namespace {
using whitelabel::Gifting;

// Same id as the account that SetUp logs in, so gifts queued directly on the server come from a
// known sender.
constexpr char kSender[] = "100001";
/// The default gift of the package's sheet: 100 coins, two a day.
constexpr char kGiftRows[] = R"([{"type":"coins","isDefault":true,"value":"100","sLimit":2,"cLimit":5,
    "cMessage":"{name} sent you {value} coins!","sMessage":"Send {name} a gift"},
    {"type":"energy","value":"10","sLimit":1,"cLimit":1}])";

class GiftingSystemTest : public test::UtilityTest {
protected:
    // The sheet is in place before the manager is initialised from it. The quotes and the
    // backslash in the tester's name must survive the JSON of the push, which a later test
    // compares character by character. Forgetting the records last keeps set-up traffic out of the
    // request counts.
    void SetUp() override {
        UtilityTest::SetUp();
        SetSheet("TWGiftingConfig", kGiftRows);
        Play("social login\nsocial account 100001 Sunny \"Sun\" O\\Tester");
        Gifting().InitManagerFromTWGame();
        Server().ForgetRecords();
    }

    /// The sender's three friends, the first two of whom play on this server.
    void BefriendThree() {
        // These names also carry a quote, a backslash and a two-byte letter. A fatal assertion
        // here ends only this helper, not the test that called it.
        Play("social friend 1 Ann Lee\nsocial friend 2 Zoë \"Z\" Back\\slash\nsocial friend 3 Ola");
        Gifting().RefreshFriendData();
        ASSERT_EQ(Gifting().GetFriends().size(), 3u);
        ASSERT_NE(Gifting().GetGiftConfig(""), nullptr);
    }

    /// Sends the default gift to everyone it may go to, and waits for the push.
    void SendToAll() {
        // Usable once per test: the wait is for a total of exactly one push, which a second push
        // would overshoot.
        Gifting().SendGiftToAllUsers(Gifting().GetGiftObject(""));
        ASSERT_TRUE(RunUntil([this] { return Server().CountRequests("/giftingNotifierLp") == 1; }));
    }

    /// Becomes the receiver "1", whose account the player has linked, and loads the gifts that wait.
    void BecomeReceiver(int expectedGifts) {
        // The login row ties social account 1 to the player's own key, so a collected gift is paid
        // to the record that ServerCoins reads. It is written before the gifts are requested. The
        // expected number covers gifts of every type, for example 5 for three coins and two
        // energy.
        Play("social account 1 Ann Lee");
        Server().WithWorld([](server::World& world) {
            world.store.Put(server::kLogins, "facebook:1", server::MakeObject({{"blob_id", kPlayerKey}}));
        });
        Gifting().UpdateAppRequests(false);
        ASSERT_TRUE(RunUntil([&] { return Gifting().GetAppRequestCountFor("send") == expectedGifts; }));
    }

    void SetCoinsEverywhere(std::int64_t coins) { Play("coins " + std::to_string(coins)); }

    std::int64_t ServerCoins() { return Server().GetCoins(kPlayerKey); }

    // Counts what the server still stores for the receiver, whatever the app's own list says; zero
    // means the request has been removed there.
    int PendingOnServer(const std::string& receiver) {
        int count = 0;
        Server().WithWorld(
            [&](server::World& world) { count = server::social::AppRequestsFor(world, receiver).size(); });
        return count;
    }

    // A text that does not parse fails the test without stopping it, so later comparisons still
    // run.
    static Json::Value Parse(const std::string& text) {
        Json::Value value;
        EXPECT_TRUE(Json::Reader().parse(text, value)) << text;
        return value;
    }
};

// Names and values come from outside; what one step inserts must not turn into a placeholder for that step.
TEST(GiftingMessages, EachPlaceholderIsFilledOnceInTheTextAsItStood) {
    TWGiftingConfig config;
    // With "{" as the name, "{name}name}" becomes "{name}", which looks like a placeholder again
    // but must stay as text. The value does the same with "{value}value}".
    config.rMessage = "{name}name} asks for {value}value} {type}";
    config.cMessage = "{name} sent {collectible_name}";
    TWGiftingDataVO gift;
    gift.type = "coins";
    gift.value = "{";
    // The replacement contains its own placeholder twice, so a loop that searched its own output
    // again would never finish.
    gift.name = "{collectible_name}{collectible_name}";

    // The last argument picks the template: false takes rMessage, true takes cMessage.
    EXPECT_EQ(TWGiftingSystem::UpdateText(&gift, &config, "{", false), "{name} asks for {value} coins");
    EXPECT_EQ(TWGiftingSystem::UpdateText(&gift, &config, "Ann", true),
              "Ann sent {collectible_name}{collectible_name}");
}

TEST_F(GiftingSystemTest, SendAllReachesTheFirstFriendsWithinTheLimitAndPushesOnce) {
    BefriendThree();
    SendToAll();

    const auto sends = Java().CallsTo("SendOrRequestGift");
    ASSERT_EQ(sends.size(), 1u);
    // Three friends but a limit of two: the first two go out in a single call and the third gets
    // nothing.
    EXPECT_EQ(sends[0].Texts(4), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(sends[0].Text(3), "Sunny sent you 100 coins!");
    // The gift is a JSON string inside the JSON data, hence the second parse.
    const Json::Value data = Parse(sends[0].Text(1));
    EXPECT_EQ(Parse(data["gift_type"].asString())["value"], "100");

    const Json::Value push = Parse(Server().GetRequests("/giftingNotifierLp")[0].body);
    EXPECT_EQ(push["recieverIds"], Parse(R"(["gs_1","gs_2"])"));
    EXPECT_EQ(push["senderName"], "Sunny \"Sun\" O\\Tester");
    // rfind from position 0 gives 0 only when the header starts with that prefix.
    EXPECT_EQ(Server().GetRequests("/giftingNotifierLp")[0].Header("authorization").rfind("Bearer ", 0), 0u);

    const EngineDictionary* sent = tree::Dictionary(Record().giftSendList, "coins");
    EXPECT_EQ(tree::Int64(sent, "count"), 2);
    EXPECT_NE(tree::Int64(tree::Dictionary(sent, "users"), "2"), 0);
    EXPECT_EQ(Gifting().GetRemainingSendCount("coins", "100"), 0);
    EXPECT_FALSE(Gifting().getIsSendAll());
    EXPECT_EQ(PendingOnServer("1"), 1);
    EXPECT_EQ(PendingOnServer("3"), 0);

    // Everyone was sent to within the cool-down: nothing more goes out.
    Gifting().SendGiftToAllUsers(Gifting().GetGiftObject(""));
    // There is no event to wait for when nothing is sent, so a few frames pass before the count is
    // checked again.
    Frames(10);
    EXPECT_EQ(Java().CallsTo("SendOrRequestGift").size(), 1u);
}

TEST_F(GiftingSystemTest, AFailedCollectKeepsTheGiftAndTheRetryPaysItOnce) {
    BefriendThree();
    SendToAll();
    BecomeReceiver(1);
    EXPECT_EQ(Gifting().GetTotalClaimCountForDefaultGift(), 1);
    SetCoinsEverywhere(5000);

    Server().AddFault(Fault::Fail, "Gifting.collectGifts");
    Gifting().CollectAllGifts();
    EXPECT_EQ(Delegate().spinners, 1);
    ASSERT_TRUE(RunUntil([this] { return Delegate().spinners == 0; }));
    EXPECT_EQ(Gifting().GetAppRequestCountFor("send"), 1);
    EXPECT_FALSE(Gifting().IsCollecting());
    EXPECT_EQ(Record().coins, 5000);

    // Taken just before the retry, because earlier steps may already have raised this event.
    const int updatesBefore = Delegate().CountEvents("GIFT_UPDATE");
    Gifting().CollectAllGifts();
    ASSERT_TRUE(RunUntil([&] { return Delegate().CountEvents("GIFT_UPDATE") == updatesBefore + 1; }));
    EXPECT_EQ(Record().coins, 5100);
    EXPECT_EQ(Gifting().GetAppRequestCountFor("send"), 0);
    // The request may leave the server later than the app's list, so this is awaited before the
    // server's balance is read.
    ASSERT_TRUE(RunUntil([this] { return PendingOnServer("1") == 0; }));
    EXPECT_EQ(ServerCoins(), 5100);
    EXPECT_EQ(tree::Int64(tree::Dictionary(Record().giftClaimList, "coins"), "count"), 1);
}

// Whatever happens to the collection, the gift pays 100 coins once, on the server and in the app.
TEST_F(GiftingSystemTest, AGiftIsCollectedOnceWhateverHappensToTheReply) {
    Play("social friend 1 Ann Lee");
    Gifting().RefreshFriendData();
    for (const Fault fault : {Fault::Lose, Fault::Corrupt, Fault::Delay, Fault::WrongShape}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // The previous round ended as the receiver, so the sender logs in again.
        Play("social account 100001 Sunny Tester");
        // A fresh window for each round.
        Gifting().GetGiftBlobData("send", "coins")->users = nullptr;
        // Four rounds send to one friend while the sheet allows two sends, so a count left
        // standing would block the third.
        Gifting().GetGiftBlobData("send", "coins")->count = 0;
        Gifting().GetGiftBlobData("collect", "coins")->count = 0;
        Gifting().SendGift(Gifting().GetGiftObject(""), Gifting().FindFriend("1"));
        ASSERT_TRUE(RunUntil([this] { return PendingOnServer("1") == 1; }));
        BecomeReceiver(1);
        SetCoinsEverywhere(5000);

        Server().AddFault(fault, "Gifting.collectGifts");
        Gifting().CollectAllGifts();
        ASSERT_TRUE(RunUntil([] { return !Gifting().IsCollecting(); }));
        // If the reply did not get through, the gift is still listed although the server may
        // already have paid it. The second collection must clear it without paying again: 5000
        // becomes 5100, not 5200.
        if (Gifting().GetAppRequestCountFor("send") == 1) {
            Gifting().CollectAllGifts();
            ASSERT_TRUE(RunUntil([] { return Gifting().GetAppRequestCountFor("send") == 0; }));
        }
        ASSERT_TRUE(RunUntil([this] { return PendingOnServer("1") == 0; }));
        EXPECT_EQ(Record().coins, 5100);
        EXPECT_EQ(ServerCoins(), 5100);
    }
}

TEST_F(GiftingSystemTest, CollectAllCountsEachGiftAgainstTheLimitOfItsOwnRecord) {
    Play("social friend 1 Ann Lee");
    Gifting().RefreshFriendData();
    // Three coins and two energy gifts, sent by the stand-in straight to the receiver.
    Server().WithWorld([](server::World& world) {
        for (const char* type : {"coins", "coins", "coins", "energy", "energy"}) {
            const std::string value = std::string(type) == "coins" ? "100" : "10";
            // The raw string keeps the backslashes, since this object is embedded as a string in
            // the outer JSON.
            const std::string gift = R"({\"type\":\")" + std::string(type) + R"(\",\"value\":\")" + value + R"(\"})";
            server::social::SendAppRequests(world, kSender, {"1"}, "A gift",
                                            R"({"action_type":"send","gift_type":")" + gift + R"(","request_time":)" +
                                                std::to_string(world.Now()) + "}");
        }
    });
    BecomeReceiver(5);
    // The smaller of limit and waiting gifts: coins allow 5 but 3 wait, energy allows 1 though 2
    // wait. Collecting all therefore takes 3 + 1 = 4 and leaves one energy gift.
    EXPECT_EQ(Gifting().GetRemainingClaimCount("coins", "100"), 3);
    EXPECT_EQ(Gifting().GetRemainingClaimCount("energy", "10"), 1);

    Gifting().CollectAllGifts();
    EXPECT_EQ(Gifting().GetGiftCollectData().size(), 4u);
    ASSERT_TRUE(RunUntil([] { return !Gifting().IsCollecting(); }));
    EXPECT_EQ(Gifting().GetAppRequestCountFor("send", "energy"), 1);
    EXPECT_EQ(Gifting().GetAppRequestCountFor("send", "coins"), 0);
    EXPECT_EQ(Gifting().GetRemainingClaimCount("energy", "10"), 0);
}

TEST_F(GiftingSystemTest, RemainingSendsAreLimitedByFriendsAndTheWindow) {
    // Without friends nothing can be sent, although the sheet allows two.
    EXPECT_EQ(Gifting().GetRemainingSendCount("coins", "100"), 0);
    BefriendThree();
    struct Row {
        const char* sLimit;
        std::int64_t sentInWindow;
        std::int64_t windowAge;
        std::int64_t remaining;
    };
    const Row rows[] = {
        {"50", 0, 10, 3},   // no more than the friends
        {"2", 1, 10, 1},    // one of two sent in the open window
        {"2", 2, 90000, 2}, // a window that has ended counts nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sLimit);
        SetSheet("TWGiftingConfig",
                 std::string(R"([{"type":"coins","isDefault":true,"value":"100","sLimit":)") + row.sLimit + "}]");
        // Initialising again makes the manager take up the row's sheet; the record is fetched and
        // filled only afterwards. An age of 90000 seconds is 25 hours, past the daily window, so
        // both sends of the last row are free again.
        Gifting().InitManager();
        TWGiftUserBlob* record = Gifting().GetGiftBlobData("send", "coins");
        record->count = row.sentInWindow;
        record->time = ServerTime() - row.windowAge;
        EXPECT_EQ(Gifting().GetRemainingSendCount("coins", "100"), row.remaining);
    }
}

TEST_F(GiftingSystemTest, AnExpiredGiftIsDeletedWhenTheGiftsAreRead) {
    Server().WithWorld([](server::World& world) {
        server::social::SendAppRequests(world, kSender, {"1"}, "Old",
                                        R"({"action_type":"send","gift_type":"{\"type\":\"coins\",\"value\":\"100\"}",)"
                                        R"("request_time":1000})");
        // The gift type here is not JSON, so this request can never become a gift and has to be
        // deleted like the expired one.
        server::social::SendAppRequests(world, kSender, {"1"}, "Broken", R"({"action_type":"send","gift_type":"x"})");
    });
    Play("social account 1 Ann Lee");
    Gifting().UpdateAppRequests(false);
    // An empty gift list could also mean that nothing has been read yet, so the two deletions are
    // awaited first.
    ASSERT_TRUE(RunUntil([this] { return Java().CallsTo("DeleteAppRequest").size() >= 2; }));
    EXPECT_EQ(Gifting().GetAppRequestCountFor("send"), 0);
    ASSERT_TRUE(RunUntil([this] { return PendingOnServer("1") == 0; }));
}

} // namespace
