#include "games/loaders/BingoMachineLoader.h"

#include "casino/CasinoAccess.h"
#include "engine/base/Clock.h"
#include "features/challenges/TWBingoAction.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "host/views/WebGameView.h"
#include "jni/NativeWebGameScreenJni.h"
#include "server/DevServer.h"
#include "server/Digests.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/games/loaders/LoaderTest.h"
#include "tests/support/ReportedErrors.h"

using tarnwick::TWMachineCategory;
using whitelabel::BingoMachineLoader;

namespace {

constexpr const char* kRewards = "User.saveBingoRewardsV1";
constexpr const char* kSpinWheel = "User.saveSpinWheelRewards";

class BingoRoomTest : public test::LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        Open(TWMachineCategory::Bingo, "B_Beach");
        ASSERT_NE(Bingo(), nullptr);
    }

    static BingoMachineLoader* Bingo() { return dynamic_cast<BingoMachineLoader*>(Loader().getActiveLoader()); }
    /// The messages of the page that contain the text.
    int Delivered(const std::string& text) {
        int count = 0;
        for (const std::string& message : Host().Find<host::WebGameView>()->GetDelivered()) {
            count += message.find(text) != std::string::npos;
        }
        return count;
    }

    /// One "machine_result" whose only element has these members besides the room.
    static void Result(const std::string& members) {
        Send(R"("event": "machine_result", "param": [{"machine_identifier": "B_Beach", )" + members + "}]");
    }
    /// Whether the reports include that of a rewards record's last resend.
    static bool GaveUp(test::ReportedErrors& errors) {
        return std::ranges::any_of(errors.Take(), [](const auto& report) {
            return report.title == "Bingo SaveRewardsToServer Data Call Failed";
        });
    }
    static void RoundRewards(std::int64_t coins) {
        Result(
            R"("category": "roundComplete", "subCategory": "roundRewards", "value": {"rank": {"primaryCurrency": ")" +
            std::to_string(coins) + R"("}, "extra": {"xp": "40", "cardCount": "2", "bingoWins": "1"}})");
    }
};

TEST_F(BingoRoomTest, RoundTriggersTheQuestOnceAndSavesItsRewards) {
    const std::int64_t serverCoins = Server().GetCoins(kPlayerKey);
    const int refreshes = Server().CountRequests("User.getData");
    Result(R"("category": "buyIn", "subCategory": "buyIn_normal", "type": "sink", "value": "200")");
    EXPECT_EQ(Bingo()->getPendingCardCost(), 200);
    Result(R"("category": "quest_data", "value": {"QUEST_DATA": {"CARD_BUYIN": {"card_cost": "200", "no_of_cards": "2"},
           "RANKS": {"ranks": [1, 4]}, "DAUB_DETAILS": {"a": {"daub_count": "7"}, "b": {"daub_count": "5"}},
           "USED_POWERUPS": {"powerups_used": []}, "TOTAL_WIN": {"primaryCurrency": "1000"}}})");
    ASSERT_NE(Bingo()->getPendingQuestAction(), nullptr);
    EXPECT_EQ(Bingo()->getPendingQuestAction()->bingos, 2);
    EXPECT_EQ(Bingo()->getPendingQuestAction()->daubs, 12);
    Result(R"("category": "game_action", "action": "game_play_end")");
    RoundRewards(1000);
    EXPECT_TRUE(Bingo()->getRewardsSyncPending());

    EXPECT_TRUE(RunUntil([&] { return Bingo()->getResultReportPending(); }));
    EXPECT_TRUE(RunUntil([&] { return Delegate().CountEvents("BINGO_GAMEPLAY_END") == 1; }));
    // The cards are the room's game server's to take, which this room has none of: the app sent nothing for them,
    // and the refresh after the rewards' save cleared the spend that it showed, once the app has read its reply.
    EXPECT_TRUE(RunUntil([&] { return Record().coins == serverCoins + 1000; })) << Record().coins;
    EXPECT_GT(Server().CountRequests("User.getData"), refreshes);
    EXPECT_EQ(Server().CountRequests(kRewards), 1);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), serverCoins + 1000);
    EXPECT_TRUE(Bingo()->getPendingRewards().empty());
    EXPECT_EQ(Delivered("round_over_result_updated"), 1);
}

TEST_F(BingoRoomTest, FailingRewardsSaveIsSentSixTimesAndReportedOnceEvenAfterLeaving) {
    test::ReportedErrors errors;
    Server().AddFault(server::Fault::Fail, kRewards, server::DevServer::kAlways);
    RoundRewards(1000);
    Frames(1);
    Loader().UnloadMachine();
    int reports = 0;
    const auto countReports = [&] {
        for (const auto& report : errors.Take())
            reports += report.title == "Bingo SaveRewardsToServer Data Call Failed";
        return reports;
    };
    // The report comes once the app has read the last failure, which the server counted before it answered.
    EXPECT_TRUE(RunUntil([&] { return countReports() > 0; }));
    EXPECT_EQ(Server().CountRequests(kRewards), 6);
    Frames(60);
    EXPECT_EQ(Server().CountRequests(kRewards), 6);
    EXPECT_EQ(countReports(), 1);
}

TEST_F(BingoRoomTest, SecondRoundWaitsForTheFirstSaveInsteadOfReplacingIt) {
    const std::int64_t serverCoins = Server().GetCoins(kPlayerKey);
    RoundRewards(1000);
    RoundRewards(500);
    EXPECT_EQ(Bingo()->getPendingRewards().size(), 2U);
    EXPECT_TRUE(
        RunUntil([&] { return Server().CountRequests(kRewards) == 2 && Bingo()->getPendingRewards().empty(); }));
    EXPECT_EQ(Server().GetCoins(kPlayerKey), serverCoins + 1500);
}

// A round's reward is shown at once; a record whose every resend went wrong stays on the device, and the next start
// sends it, as it first went: whether or not the server had booked it, it is paid once.
TEST_F(BingoRoomTest, RewardsThatNoResendSavedAreKeptAndPaidOnceAtTheNextStart) {
    test::ReportedErrors errors;
    const auto sendKept = [&] {
        bool sent = false;
        BingoMachineLoader::SendKeptRewards(Callback::Unowned([&] { sent = true; }));
        return RunUntil([&] { return sent; });
    };
    // Not carried out, and carried out with its reply damaged.
    const std::pair<server::Fault, std::int64_t> kRows[] = {{server::Fault::Fail, 1000}, {server::Fault::Corrupt, 700}};
    for (const auto& [fault, won] : kRows) {
        SCOPED_TRACE(won);
        const std::int64_t serverCoins = Server().GetCoins(kPlayerKey);
        const int sends = Server().CountRequests(kRewards);
        Server().AddFault(fault, kRewards, server::DevServer::kAlways);
        RoundRewards(won);
        EXPECT_TRUE(RunUntil([&] { return GaveUp(errors); }));
        EXPECT_EQ(Server().CountRequests(kRewards), sends + 6);
        Server().ClearFaults();
        // The app ends, and starts again with what it left in its documents.
        velisto::VLSUserDefaults::Purge();
        ASSERT_TRUE(sendKept());
        EXPECT_EQ(Server().CountRequests(kRewards), sends + 7);
        EXPECT_EQ(Server().GetCoins(kPlayerKey), serverCoins + won);
        ASSERT_TRUE(sendKept());
        EXPECT_EQ(Server().CountRequests(kRewards), sends + 7) << "nothing is kept once the server took it";
    }
}

TEST_F(BingoRoomTest, RewardsKeptFromAnEarlierRoundGoAfterTheNextSaveThatTheServerTakes) {
    test::ReportedErrors errors;
    const std::int64_t serverCoins = Server().GetCoins(kPlayerKey);
    Server().AddFault(server::Fault::Fail, kRewards, 6);
    RoundRewards(1000);
    EXPECT_TRUE(RunUntil([&] { return GaveUp(errors); }));
    EXPECT_TRUE(Bingo()->getPendingRewards().empty());
    RoundRewards(500);
    EXPECT_TRUE(
        RunUntil([&] { return Server().CountRequests(kRewards) == 8 && Bingo()->getPendingRewards().empty(); }));
    EXPECT_EQ(Server().GetCoins(kPlayerKey), serverCoins + 1500);
    EXPECT_TRUE(RunUntil([&] { return Record().coins == serverCoins + 1500; })) << Record().coins;
}

TEST_F(BingoRoomTest, TwoSpinWheelsInOneSecondAreBothSaved) {
    // As the player holds it, so that no save sends it as a win.
    Record().UpdateAndSyncLocalCoins(1000 - Record().coins);
    const std::int64_t serverCoins = Server().GetCoins(kPlayerKey);
    for (const char* value : {"300", "200"}) {
        Send(
            std::string(R"("event": "machine_result", "param": [{"category": "SpinWheel", "currency": "primaryCurrency",
             "type": "source", "value": ")") +
            value + R"("}])");
    }
    // Both answered as the app reads them: a save still unanswered at the test's end would keep the room alive, and
    // hearing the page, for every later test of the process.
    EXPECT_TRUE(
        RunUntil([&] { return Server().CountRequests(kSpinWheel) == 2 && Bingo()->getSpinWheelSavesInFlight() == 0; }));
    EXPECT_EQ(Server().GetCoins(kPlayerKey), serverCoins + 500);
}

TEST_F(BingoRoomTest, ShowHudWithSubCategoryOneIsTheOnlyMessageKeptFromTheCasino) {
    EXPECT_CALL(casino, ProcessTWHTMLEvents).Times(2);
    Result(R"("category": "show_hud", "subCategory": "1")");
    Result(R"("category": "show_hud", "subCategory": "2")");
    Send(R"("event": "exit_machine_later")");
}

// The room's game server takes the cards from the balance as they are bought: the app only shows the spend, and its
// next delta save carries nothing for it.
TEST_F(BingoRoomTest, CardsBoughtAreOnlyShownAsTheRoomsGameServerTakesThem) {
    const auto setServerCoins = [&](std::int64_t coins) {
        Server().WithWorld([&](server::World& world) {
            server::PlayerRecord player(world, kPlayerKey);
            player.SetNumber("coins", coins);
            player.Save();
        });
    };
    setServerCoins(1000);
    Record().UpdateAndSyncLocalCoins(1000 - Record().coins);
    setServerCoins(900);
    Result(R"("category": "buyIn", "subCategory": "buyIn_normal", "type": "sink", "value": "100")");
    EXPECT_EQ(Record().coins, 900);
    whitelabel::PlayerService().SaveOffsetUserData();
    EXPECT_FALSE(whitelabel::PlayerService().getOffsetSaveCalled()) << "the save had nothing to send";
    Frames(30);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), 900);
    EXPECT_EQ(Record().coins, 900);
}

TEST_F(BingoRoomTest, StartBooksTheCardCostOnlyAfterABuyIn) {
    EXPECT_CALL(casino, TriggerMachineEventCoinSink("card_select", 300, testing::_, testing::_)).Times(2);
    Result(R"("subCategory": "start")");
    Result(R"("category": "buyIn", "subCategory": "four_cards", "type": "sink", "value": "300")");
    Result(R"("subCategory": "start")");
}

// The room's page is launched as "BINGO", and the app signs what it tells the page with that name: the page can sign
// with nothing else, and its messages are taken, while one signed with the room's own name is refused.
TEST_F(BingoRoomTest, ThePageSignsWithTheNameItIsLaunchedUnder) {
    test::ReportedErrors errors;
    EXPECT_NE(Host().Find<host::WebGameView>()->GetAddress().find("?machineName=BINGO&"), std::string::npos);
    std::int64_t stamp = engine::Clock::Milliseconds();
    const auto post = [&stamp](const std::string& key) {
        const std::string text = R"({"event":"enable_hud","timeStamp":)" + std::to_string(++stamp) + "}";
        const std::string hash =
            server::Md5(key + "|" + text + "|" + whitelabel::PlayerKey() + velisto::GetSettings().webMessageSalt);
        dorodavir::nativeJSCallBack(text.substr(0, text.size() - 1) + R"(,"hashValue":")" + hash + R"("})");
        velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    };
    EXPECT_CALL(casino, ProcessTWHTMLEvents).Times(1);
    post("BINGO");
    EXPECT_TRUE(errors.Take().empty());
    post("Beach");
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, "Hash Mismatch TWHTML5");
}

} // namespace
