/*
 * Exercises the rewarding system from the list in the player's record to the popup, the claim and
 * the balance, with the development server on the other end. The fixture puts rewards on the
 * server, has the client fetch its record, and then initializes the system from it; triggers,
 * claims and updates follow from there. Faults and canned answers on the server decide how each
 * call ends, and the tests compare the client's lists and shown balance with the server's own
 * record. Since replies arrive over later frames, results are awaited with RunUntil, and extra
 * frames are run where nothing more may happen.
 */
#include "features/bonuses/TWRewardingSystem.h"

#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "server/Contests.h"
#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "tests/support/UtilityTest.h"

#include <json/reader.h>

using namespace tarnwick;
using server::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kPlacement[] = "MainLobby";

/// A claim handler that notes the custom data that it was given.
class Collector : public TWRewardingSystem::TWRewardingClaimHandler {
public:
    // Adds one entry for each call, so the list tells both how often the handler ran and for which
    // reward: Placement pays the index as coins, so a 1 stands for k1.
    void HandleRewardCollection(EngineDictionary* custom) override { coins.push_back(tree::Int64(custom, "coins")); }

    std::vector<std::int64_t> coins;
};

class RewardingSystemTest : public test::UtilityTest {
protected:
    static TWRewardingSystem& Rewards() { return *TWGame::GetRewardingSystem(); }

    /// Puts the rewards on the server, and lets the client fetch them with the player's record.
    void GiveRewards(const std::string& rewardsJson) {
        Json::Value rewards;
        ASSERT_TRUE(Json::Reader().parse(rewardsJson, rewards)) << rewardsJson;
        const std::string key = whitelabel::PlayerService().GetUserIdWithPrefix();
        Server().WithWorld([&](server::World& world) {
            // Loads, changes and saves the record within one visit to the server's world; without
            // Save the new list would stay in this local object.
            server::PlayerRecord player(world, key);
            player.SetDocument("rewardList", rewards);
            player.Save();
        });
        whitelabel::PlayerService().UserDataRefreshServer("rewards", nullptr);
        // The refresh ends some frames later. Only the number of rewards is compared, so the wait
        // is meaningful when the record held a different number before.
        ASSERT_TRUE(RunUntil([&] { return tree::Count(RecordRewards()) == static_cast<int>(rewards.size()); }));
        // Comes after the wait, because the system builds its lists from the record, and before
        // the refresh that still holds the old rewards.
        Rewards().Initialize();
    }

    /// Rewards under the key ids k0, k1 … of the placement, each paying its index in coins.
    static std::string Placement(const std::vector<std::string>& rewards) {
        // Each argument is a run of fields without braces, which is wrapped here.
        // Placement({Popup("A")}) gives
        // {"k0":{"placement":"MainLobby","type":"Popup","content":"A","expiryTime":0,"custom":{"coins":0}}}.
        // The text is joined without escaping, so names must not contain quotes.
        std::string json = "{";
        for (std::size_t index = 0; index < rewards.size(); ++index) {
            if (index) json += ",";
            json += "\"k" + std::to_string(index) + "\":{\"placement\":\"" + kPlacement + "\"," + rewards[index] +
                    ",\"custom\":{\"coins\":" + std::to_string(index) + "}}";
        }
        return json + "}";
    }

    // Leaves the braces to Placement. The default expiry of 0 means that the reward does not run
    // out: such rewards are shown below, although 0 lies before the server's time.
    static std::string Popup(const std::string& name, std::int64_t expiry = 0) {
        return "\"type\":\"Popup\",\"content\":\"" + name + "\",\"expiryTime\":" + std::to_string(expiry);
    }

    // Fits a test in which exactly one claim has been sent, since the count is compared with 1
    // over the whole test. A second earlier claim would keep the wait from ending.
    void ReleaseTheHeldClaim() {
        // The release reaches only a reply that the server already holds.
        ASSERT_TRUE(RunUntil([this] {
            return Server().CountRequests("RewardsManager.claimReward") == 1 && Server().IsHoldingReplies();
        }));
        Server().ReleaseHeldReplies();
    }

    // The list as the client's record holds it, which is separate from the system's own lists by
    // placement.
    static EngineDictionary* RecordRewards() {
        return tree::Dictionary(TWGame::GetUserData()->getParameters(), "rewardList");
    }

    // Reads the balance from the server's record and not from the client's, so that a test can
    // tell a payment from coins that are merely shown.
    std::int64_t ServerCoins() {
        std::int64_t coins = 0;
        const std::string key = whitelabel::PlayerService().GetUserIdWithPrefix();
        Server().WithWorld([&](server::World& world) { coins = server::PlayerRecord(world, key).Number("coins"); });
        return coins;
    }

    /// A prize that the server pays once when it is claimed, shown by that popup, and fetched with the record.
    void HoldPrize(const std::string& keyId, const std::string& popup, std::int64_t coins) {
        const std::string key = whitelabel::PlayerService().GetUserIdWithPrefix();
        Json::Value custom(Json::objectValue);
        custom["coins"] = Json::Int64{coins};
        Server().WithWorld([&](server::World& world) {
            // The amount goes in twice: as the coins that the server pays, and in the custom data
            // that travels to the client with the reward.
            server::HoldPrize(
                world, key,
                {.keyId = keyId, .placement = kPlacement, .popup = popup, .coins = coins, .custom = custom});
        });
        whitelabel::PlayerService().UserDataRefreshServer("rewards", nullptr);
        // Waits for this key id and not for a number of rewards, so the helper also works when it
        // is called again with other rewards listed.
        ASSERT_TRUE(RunUntil([&] { return tree::Dictionary(RecordRewards(), keyId) != nullptr; }));
        Rewards().Initialize();
    }

    std::vector<std::string> ServerRewardKeys() {
        std::vector<std::string> keys;
        const std::string key = whitelabel::PlayerService().GetUserIdWithPrefix();
        Server().WithWorld([&](server::World& world) {
            keys = server::PlayerRecord(world, key).Document("rewardList").getMemberNames();
        });
        return keys;
    }
};

TEST_F(RewardingSystemTest, OneTriggerDeletesTheExpiredShowsTheValidAndClaimsIt) {
    // Names the popups that the delegate is able to make; each one made is then noted in
    // popupsMade.
    Delegate().popupNames.insert("GiftPopup");
    const std::int64_t past = ServerTime() - 5;
    // One reward ran out five seconds ago, one runs out at the present server second, and one has
    // no expiry. The second counts as expired too, which gives the two deletions and the single
    // claim below.
    GiveRewards(Placement({Popup("OldPopup", past), Popup("OlderPopup", ServerTime()), Popup("GiftPopup")}));
    ASSERT_EQ(Rewards().GetRewadsListingCount(kPlacement), 3);

    EXPECT_TRUE(Rewards().TriggerRewardFor(kPlacement));
    // The spinner is up as soon as the trigger returns, since the claim is already under way, and
    // it is gone once the claim has ended.
    EXPECT_EQ(Delegate().spinners, 1);
    ASSERT_TRUE(RunUntil([this] { return Delegate().CountEvents("GIFT_UPDATE") == 1; }));
    EXPECT_EQ(Delegate().spinners, 0);
    EXPECT_THAT(Delegate().popupsMade, ElementsAre("GiftPopup"));
    EXPECT_EQ(Server().CountRequests("RewardsManager.deleteReward"), 2);
    EXPECT_EQ(Server().CountRequests("RewardsManager.claimReward"), 1);
    EXPECT_THAT(Rewards().GetRewads(kPlacement), IsEmpty());
    ASSERT_TRUE(RunUntil([this] { return ServerRewardKeys().empty(); }));
    EXPECT_FALSE(Rewards().TriggerRewardFor(kPlacement));
}

TEST_F(RewardingSystemTest, AClaimKeepsItsRewardAndHandlerWhateverHappensMeanwhile) {
    GiveRewards(Placement({Popup("None"), Popup("None")}));
    const auto rewards = Rewards().GetRewads(kPlacement);
    Collector first;
    Collector second;
    // Keeps the reply at the server, so the calls that follow meet a claim that is still open.
    Server().AddFault(Fault::Hold, "RewardsManager.claimReward");
    ASSERT_TRUE(Rewards().ClaimReward(rewards[1], &first));
    // One claim at a time: this one is turned down, and its handler is not kept for later, as the
    // empty second list shows.
    EXPECT_FALSE(Rewards().ClaimReward(rewards[0], &second));
    EXPECT_FALSE(Rewards().TriggerRewardFor(kPlacement));
    // Empties the lists while k1 is being claimed. The open claim must hold its own reward and
    // handler, or the reply would find nothing to hand over; the first collector still receives
    // k1's single coin.
    Rewards().UpdateRewardingSystem(tree::MakeDictionary({}));
    ReleaseTheHeldClaim();
    ASSERT_TRUE(RunUntil([this] { return Delegate().CountEvents("GIFT_UPDATE") == 1; }));
    EXPECT_THAT(first.coins, ElementsAre(1));
    EXPECT_THAT(second.coins, IsEmpty());
    // The trigger waited for the claim, and found nothing left to show.
    Frames(30);
    EXPECT_EQ(Server().CountRequests("RewardsManager.claimReward"), 1);
}

TEST_F(RewardingSystemTest, TriggerDuringAClaimShowsTheNextRewardAfterIt) {
    Delegate().popupNames.insert("GiftPopup");
    GiveRewards(Placement({Popup("GiftPopup"), Popup("GiftPopup")}));
    Server().AddFault(Fault::Hold, "RewardsManager.claimReward");
    ASSERT_TRUE(Rewards().TriggerRewardFor(kPlacement));
    // Returns false because a claim is open, yet the request is remembered: once the held reply is
    // released, the second popup appears without another trigger, and two GIFT_UPDATE events
    // arrive.
    EXPECT_FALSE(Rewards().TriggerRewardFor(kPlacement));
    ReleaseTheHeldClaim();
    ASSERT_TRUE(RunUntil([this] { return Delegate().CountEvents("GIFT_UPDATE") == 2; }));
    EXPECT_THAT(Delegate().popupsMade, ElementsAre("GiftPopup", "GiftPopup"));
    EXPECT_THAT(ServerRewardKeys(), IsEmpty());
}

TEST_F(RewardingSystemTest, AFailedClaimLeavesTheRewardToBeShownAgain) {
    Delegate().popupNames.insert("GiftPopup");
    GiveRewards(Placement({Popup("GiftPopup")}));
    Server().AddFault(Fault::Fail, "RewardsManager.claimReward");
    ASSERT_TRUE(Rewards().TriggerRewardFor(kPlacement));
    // A failed claim sends no GIFT_UPDATE, so the spinner going away is what marks its end.
    ASSERT_TRUE(RunUntil([this] { return Delegate().spinners == 0; }));
    EXPECT_EQ(Rewards().GetRewadsListingCount(kPlacement), 1);
    EXPECT_EQ(Delegate().CountEvents("GIFT_UPDATE"), 0);

    // The reward stayed listed, so the same popup is made a second time, and this claim goes
    // through.
    ASSERT_TRUE(Rewards().TriggerRewardFor(kPlacement));
    ASSERT_TRUE(RunUntil([this] { return Delegate().CountEvents("GIFT_UPDATE") == 1; }));
    EXPECT_THAT(Delegate().popupsMade, ElementsAre("GiftPopup", "GiftPopup"));
}

// A prize's popup counts its coins on the balance shown before its claim is answered, and the answer does not tell for
// sure whether the server paid. Whatever it is, the balance ends as the server's: the prize counted once for one
// payment and never for none, a paid one listed no more, and one that the server still holds waiting for its next
// claim, which pays it once.
TEST_F(RewardingSystemTest, AClaimAfterItsPopupEndsWithTheServersBalanceAndThePrizeListedOnlyWhileHeld) {
    constexpr std::int64_t kPrize = 250;
    // Pairs a fault with what the server did despite it. The client sees a bad answer in each
    // case, so paid is the knowledge that the test has and the client lacks.
    struct Row {
        Fault fault;
        bool paid;
    };
    const std::vector<Row> rows = {{Fault::Fail, false}, {Fault::Lose, true},        {Fault::Corrupt, true},
                                   {Fault::Delay, true}, {Fault::WrongShape, false}, {Fault::Refuse, false}};
    Delegate().popupNames.insert("GiftPopup");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(index);
        // A new key id for each round, so that a prize already paid in an earlier round cannot
        // stand in for this one.
        HoldPrize("prize" + std::to_string(index), "GiftPopup", kPrize);
        const std::int64_t before = ServerCoins();
        // Both balances must agree before the popup adds its coins, or the sums below would start
        // from a leftover of the round before.
        ASSERT_EQ(Record().coins, before);
        // The server's count runs on over the rounds, so each round compares with the count taken
        // at its start.
        const int claims = Server().CountRequests("RewardsManager.claimReward");
        Server().AddFault(row.fault, "RewardsManager.claimReward");
        ASSERT_TRUE(Rewards().TriggerRewardFor(kPlacement));
        // As the prize's celebration does.
        Record().AddCoinOffsetForDisplay(kPrize);
        // From a balance of 1000, the popup shows 1250 in each case. A lost answer to a paid claim
        // must end at 1250, and a claim that failed before payment must go back to 1000.
        const std::int64_t due = before + (row.paid ? kPrize : 0);
        // A refused claim is not asked again: the server said that it holds the prize no more.
        const bool waits = !row.paid && row.fault != Fault::Refuse;
        ASSERT_TRUE(RunUntil([&] {
            return Server().CountRequests("RewardsManager.claimReward") == claims + 1 && Record().coins == due &&
                   Rewards().GetRewadsListingCount(kPlacement) == (waits ? 1 : 0);
        }));
        // The conditions already hold here; the further frames would bring out a late reply or
        // refresh that counts the prize twice or takes it off again.
        Frames(30);
        EXPECT_EQ(Record().coins, due);
        EXPECT_EQ(ServerCoins(), due);
        EXPECT_EQ(Rewards().GetRewadsListingCount(kPlacement), waits ? 1 : 0);
        if (!waits) continue;
        // No fault is left for this claim, so the prize that still waited is paid now, and the
        // balance ends at one prize above the start and not two.
        ASSERT_TRUE(Rewards().TriggerRewardFor(kPlacement));
        Record().AddCoinOffsetForDisplay(kPrize);
        // The server's balance changes before the client has handled the reply, hence the frames
        // before the shown balance is compared.
        ASSERT_TRUE(RunUntil([&] { return ServerCoins() == before + kPrize; }));
        Frames(30);
        EXPECT_EQ(Record().coins, before + kPrize);
        EXPECT_EQ(Rewards().GetRewadsListingCount(kPlacement), 0);
    }
}

// While every call fails, a prize celebrated by its popup is not shown as paid: its coins go off the balance shown as
// its claim fails, the player is told, a popup that counts only as it closes counts nothing, and the prize waits for
// its next claim, which pays it once.
TEST_F(RewardingSystemTest, APrizeWhoseClaimFailsIsTakenOffTheBalanceShownToldAndClaimedAgain) {
    constexpr std::int64_t kPrize = 250;
    // Has the mocked casino call change the record's shown balance, so that what CountForDisplay
    // adds can be read from Record().coins.
    ON_CALL(casino, AddPrimaryCurrencyForDisplay).WillByDefault([](std::int64_t coins) {
        Record().AddCoinOffsetForDisplay(coins);
    });
    // The failure notice is a popup as well, and it needs its name here to be made and noted.
    Delegate().popupNames.insert({"GiftPopup", "PrizeClaimFailed"});
    HoldPrize("prize", "GiftPopup", kPrize);
    const std::int64_t before = ServerCoins();
    ASSERT_EQ(Record().coins, before);
    // The star covers all calls, not just the claim, and the high number lets the fault outlast
    // repeated calls. It stays in force until ClearFaults below.
    Server().AddFault(Fault::Fail, "*", 1000);
    ASSERT_TRUE(Rewards().TriggerRewardFor(kPlacement));
    // Taken while the claim is open and used again after its failure: the same custom data stands
    // for the popup that belongs to this claim. The reward stays listed, so it still exists by
    // then.
    EngineDictionary* custom = Rewards().GetRewads(kPlacement).front()->custom;
    // As the prize's celebration does, while its claim is under way.
    Rewards().CountForDisplay(custom, kPrize);
    EXPECT_EQ(Record().coins, before + kPrize);
    // When the claim fails, the 250 coins counted a moment ago are taken off again, so the shown
    // balance returns to its start before the notice is checked.
    ASSERT_TRUE(RunUntil([this] { return Delegate().spinners == 0; }));
    Frames(30);
    EXPECT_EQ(Record().coins, before);
    EXPECT_THAT(Delegate().popupsMade, ElementsAre("GiftPopup", "PrizeClaimFailed"));
    Rewards().CountForDisplay(custom, kPrize);
    EXPECT_EQ(Record().coins, before) << "a popup closed after the failure counts nothing";
    EXPECT_EQ(Rewards().GetRewadsListingCount(kPlacement), 1);

    Server().ClearFaults();
    ASSERT_TRUE(Rewards().TriggerRewardFor(kPlacement));
    // Reads the custom data from the list again after the new trigger. Counting works once more
    // for this claim, though it was blocked after the failed one.
    Rewards().CountForDisplay(Rewards().GetRewads(kPlacement).front()->custom, kPrize);
    ASSERT_TRUE(RunUntil([&] { return ServerCoins() == before + kPrize; }));
    // Payment on the server comes first, and the client drops the prize from its list only after
    // it has heard of it, so the two are awaited one after the other.
    ASSERT_TRUE(RunUntil([] { return Rewards().GetRewadsListingCount(kPlacement) == 0; }));
    Frames(30);
    EXPECT_EQ(Record().coins, before + kPrize);
    EXPECT_THAT(Delegate().popupsMade, ElementsAre("GiftPopup", "PrizeClaimFailed", "GiftPopup"));
}

TEST_F(RewardingSystemTest, ARewardHandedOverAgainKeepsItsOnePlaceAndIsShownAndClaimedOnce) {
    Delegate().popupNames.insert("GiftPopup");
    GiveRewards(Placement({Popup("GiftPopup")}));
    const auto again = [](const char* keys) { return Tree(std::string(R"({"newReward": {)") + keys + "}}"); };
    const char* k0 = R"("k0": {"placement": "MainLobby", "type": "Popup", "content": "GiftPopup"})";
    // Hands k0 over a second time under a different placement argument. The key id is already
    // listed, so the reward keeps its place in the main lobby.
    Rewards().UpdateRewardWith(again(k0), false, "Elsewhere");
    // The same k0 now comes back through a server reply, beside a new k9. This shows that a known
    // key id is skipped by itself and does not stop its neighbours from being listed.
    Server().Answer("RewardsManager.updateReward",
                    std::string(R"({"status": 200, "data": {"rewardData": {"newReward": {)") + k0 +
                        R"(, "k9": {"placement": "Elsewhere", "type": "Popup", "content": "GiftPopup"}}}}})");
    bool answered = false;
    Rewards().UpdateReward(tree::MakeDictionary({{"type", "URLReward"}}), ForTheTest([&answered] { answered = true; }),
                           {}, false);
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    ASSERT_EQ(Rewards().GetRewads(kPlacement).size(), 1u);
    EXPECT_EQ(Rewards().GetRewads("Elsewhere").size(), 1u) << "a new key id is listed all the same";

    // Asked to show it at once, the system shows it where it waits.
    Rewards().UpdateRewardWith(again(k0), true, "PendingReward");
    ASSERT_TRUE(RunUntil([this] { return Delegate().CountEvents("GIFT_UPDATE") == 1; }));
    Frames(30);
    EXPECT_THAT(Delegate().popupsMade, ElementsAre("GiftPopup"));
    EXPECT_EQ(Server().CountRequests("RewardsManager.claimReward"), 1);
    EXPECT_THAT(Rewards().GetRewads(kPlacement), IsEmpty());
    EXPECT_THAT(Rewards().GetRewads("FORCE_SHOW"), IsEmpty());
}

TEST_F(RewardingSystemTest, ExpiredRewardsOfOneSecondAreAllDeletedOnTheServer) {
    const std::int64_t past = ServerTime() - 1;
    // Three rewards share one expiry second, so a deletion that was tracked by its time alone
    // would lose two of them. The trigger returns false, as none is left to show.
    GiveRewards(Placement({Popup("A", past), Popup("B", past), Popup("C", past)}));
    EXPECT_FALSE(Rewards().TriggerRewardFor(kPlacement));
    ASSERT_TRUE(RunUntil([this] { return ServerRewardKeys().empty(); }));
    // The server counts a request once it has answered it, after its change is seen: wait for the count too.
    ASSERT_TRUE(RunUntil([this] { return Server().CountRequests("RewardsManager.deleteReward") >= 3; }));
    // The wait above accepts three or more; these frames give a surplus deletion time to appear
    // before the exact count is checked.
    Frames(30);
    EXPECT_EQ(Server().CountRequests("RewardsManager.deleteReward"), 3);
}

TEST_F(RewardingSystemTest, AnUnknownTypeIsTakenUpButNeitherShownNorClaimed) {
    GiveRewards(Placement({"\"type\":\"Banner\",\"content\":\"GiftPopup\""}));
    // The trigger answers true for a reward of unknown type, and does so twice, since no claim was
    // opened that would block the second call. The reward stays in its list.
    EXPECT_TRUE(Rewards().TriggerRewardFor(kPlacement));
    EXPECT_TRUE(Rewards().TriggerRewardFor(kPlacement));
    Frames(30);
    EXPECT_EQ(Server().CountRequests("RewardsManager.claimReward"), 0);
    EXPECT_EQ(Rewards().GetRewads(kPlacement).size(), 1u);
    EXPECT_THAT(Delegate().popupsMade, IsEmpty());
}

TEST_F(RewardingSystemTest, ListsAreReplacedByAFullListOnly) {
    GiveRewards(Placement({Popup("A"), Popup("B")}));
    const auto rewards = Rewards().GetRewads(kPlacement);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->keyId, "k0");
    EXPECT_EQ(rewards[1]->content, "B");
    EXPECT_FALSE(tree::Has(tree::Dictionary(RecordRewards(), "k0"), "keyId")) << "the record keeps them as sent";

    // Null means that no list came and leaves the old one in place, whereas an empty dictionary is
    // a full list with nothing in it and clears the rewards. Asking for a placement that has no
    // rewards gives an empty list.
    Rewards().UpdateRewardingSystem(nullptr);
    EXPECT_EQ(Rewards().GetRewadsListingCount(kPlacement), 2);
    Rewards().UpdateRewardingSystem(tree::MakeDictionary({}));
    EXPECT_EQ(Rewards().GetRewadsListingCount(kPlacement), 0);
    EXPECT_THAT(Rewards().GetRewads("Elsewhere"), IsEmpty());
}

TEST_F(RewardingSystemTest, ConfigurationsComeFromTheirSheetById) {
    // The id appears twice, and the later row wins, so the configuration reads 200 coins and not
    // 100. An id that is not in the sheet gives null.
    SetSheet("TWRewardingConfig", R"([{"id": "GiftingCenter", "coins": 100}, {"id": "GiftingCenter", "coins": 200}])");
    Rewards().Initialize();
    const TWRewardingConfigVO* config = Rewards().GetTWRewardingConfigVO("GiftingCenter");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(tree::Int64(config->getParameters(), "coins"), 200);
    EXPECT_EQ(Rewards().GetTWRewardingConfigVO("Tournament"), nullptr);
}

TEST_F(RewardingSystemTest, MessagesAndAmountsOfTheCustomData) {
    // Each <br> becomes one line break, also at the start and twice in a row. Amounts may arrive
    // as text, so "12" reads as 12, while "many" and a missing amount read as 0.
    const struct {
        const char* custom;
        const char* message;
        std::int64_t coins;
    } rows[] = {
        {R"({"message": "Well<br>done", "coins": 500})", "Well\ndone", 500},
        {R"({"message": "<br><br>x", "coins": "12"})", "\n\nx", 12},
        {R"({"coins": "many"})", "", 0},
        {"{}", "", 0},
    };
    for (const auto& row : rows) {
        const auto reward = TWBasicVO::Build<TWRewardingVO>(Tree(std::string(R"({"custom": )") + row.custom + "}"));
        EXPECT_EQ(reward->GetMessage(), row.message) << row.custom;
        EXPECT_EQ(reward->GetData("coins"), row.coins) << row.custom;
    }
}

TEST_F(RewardingSystemTest, UpdatesGoOutOneAfterAnotherEachWithItsOwnCallbacks) {
    Server().Answer("RewardsManager.updateReward", [](const server::RpcCall& call) -> Json::Value {
        // The update's data is the call's fourth parameter. Its id is sent back in the reply and
        // also names the new reward, so each answer can be traced to its request: id 1 yields the
        // reward new1.
        const std::string id = call.Param(3)["id"].asString();
        Json::Value newReward;
        newReward["new" + id] = server::MakeObject({{"placement", "GiftingCenter"}, {"type", "Popup"}});
        return server::Accepted(
            server::MakeObject({{"rewardData", server::MakeObject({{"id", id}, {"newReward", newReward}})}}));
    });
    std::vector<std::string> answers;
    // Joins the caller's label with the id in the reply. "first:1" proves that the first callback
    // got the first reply; mixed-up callbacks would give "first:2".
    const auto Answer = [&](const char* who) {
        return ForTheTest([&answers, who](EngineDictionary* data) { answers.push_back(who + tree::Text(data, "id")); });
    };
    Rewards().UpdateReward(tree::MakeDictionary({{"id", "1"}}), Answer("first:"), {}, false);
    // Sent without waiting for the first, so the second update is requested while the first is
    // still unanswered. Its callbacks must not replace those of the first.
    Rewards().UpdateReward(tree::MakeDictionary({{"id", "2"}}), Answer("second:"), {}, false);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre("first:1", "second:2"));
    EXPECT_EQ(Rewards().GetRewadsListingCount("GiftingCenter"), 2);
}

TEST_F(RewardingSystemTest, AFailedUpdateTellsItsCaller) {
    Server().AddFault(Fault::Fail, "RewardsManager.updateReward");
    int failures = 0;
    const auto counter = ForTheTest([&failures] { ++failures; });
    // Passes the counter as the failure callback and leaves the success callback empty, so the
    // count can rise only through the failure path.
    Rewards().UpdateReward(tree::MakeDictionary({{"type", "URLReward"}}), {}, counter, false);
    ASSERT_TRUE(RunUntil([&] { return failures == 1; }));
    EXPECT_EQ(CountLogLines("TWRewardingSystem::RewardUpdateRPCFailed => "), 1);
}

TEST_F(RewardingSystemTest, ADirectLoadShowsTheNewRewardAtOnce) {
    Delegate().popupNames.insert("GiftPopup");
    Server().Answer("RewardsManager.updateReward", R"({"status": 200, "data": {"rewardData": {"newReward":
        {"n1": {"placement": "Elsewhere", "type": "Popup", "content": "GiftPopup"}}}}})");
    // The reward n1 exists only in the canned update reply and not in the server's record, so its
    // claim needs a canned reply too.
    Server().Answer("RewardsManager.claimReward", R"({"status": 200})");
    // The last argument asks for the new reward to be shown at once. No trigger follows, and yet
    // the popup is made, the claim ends, and the reward is gone from its own placement.
    Rewards().UpdateReward(tree::MakeDictionary({{"type", "URLReward"}}), {}, {}, true);
    ASSERT_TRUE(RunUntil([this] { return Delegate().CountEvents("GIFT_UPDATE") == 1; }));
    EXPECT_THAT(Delegate().popupsMade, ElementsAre("GiftPopup"));
    EXPECT_THAT(Rewards().GetRewads("Elsewhere"), IsEmpty());
}

} // namespace
