#include "casino/CasinoAccess.h"
#include "data/player/WLUserData.h"
#include "features/challenges/TWQuestManager.h"
#include "foundation/VLSJSONParser.h"
#include "tests/features/bonuses/daily/DailyBonusScreenTest.h"

namespace {

using namespace tarnwick;
using test::DailyBonusScreenTest;
using test::kDayOnePayout;
using test::kPackCoins;
using test::kReport;
using test::kSecondSpin;

constexpr const char* kValidate = "InappPurchaseV2.validate";

/// Two wedges that the server draws, 5,000 and 7,500: for the player of these tests the day's spin and the spin bought
/// after it stop on different ones.
constexpr const char* kTwoWedges = R"([
  {"id": "Segment_00", "payout": 5000, "type": 0, "weight": 1},
  {"id": "Segment_01", "payout": 15000, "type": 0, "weight": 0},
  {"id": "Segment_02", "payout": 2500, "type": 0, "weight": 0},
  {"id": "Segment_03", "payout": 25000, "type": 0, "weight": 0},
  {"id": "Segment_04", "payout": 7500, "type": 0, "weight": 1},
  {"id": "Segment_05", "payout": 50000, "type": 0, "weight": 0},
  {"id": "Segment_06", "payout": 10000, "type": 0, "weight": 0},
  {"id": "Segment_07", "payout": 100000, "type": 0, "weight": 0}])";

/// Today's one challenge counts the coins of the daily bonuses collected.
constexpr const char* kBonusChallenge = R"({
    "Conditions": [{"id":"daily","condition":"E","type":"GBC","values":["gbc_1"]}],
    "Objectives": [{"id":"bonusCoins","count":10000000,"updateType":"bonus_amount","conditions":["daily"]}],
    "ObjectiveLists": [{"id":"l","objectives":["bonusCoins"]}],
    "Quests": [{"id":"q","objectiveLists":["l"],"rewardId":"r","questActionType":1,"buttonText":"GO"}],
    "QuestSets": [{"id":"s","questList":["q"]}],
    "QuestRewards": [{"id":"r","coins":1000,"points":40}],
    "questConfig": [{"questEnabled":true,"unlockAt":1}]})";
constexpr const char* kBonusChallengePlan =
    R"({"questSets":["s"],"quests":["q"],"megaPoints":40,"megaReward":"Coins"})";

class DailyBonusScreenReportTest : public DailyBonusScreenTest {
protected:
    void GiveTheBonusChallenge() {
        const Ref<EngineObject> sheets = velisto::VLSJSONParser::ParseData(kBonusChallenge);
        for (const auto& [sheet, rows] : tree::Entries(sheets.Get()))
            SetServerSheet(sheet, velisto::VLSJSONParser::GetJsonString(rows));
        EditServerFile("dailyChallenge", [](Json::Value& file) { file = *server::ParseJson(kBonusChallengePlan); });
        // Past the challenges' introduction, which opens them to play.
        Server().WithWorld([](server::World& world) {
            server::PlayerRecord player(world, kPlayerKey);
            player.SetDocument("DCInfoPopupShown", true);
            player.Save();
        });
    }

    /// The coins that the challenge has counted.
    static std::int64_t BonusCoinsCounted() {
        return TWQuestManager::GetInstance()->GetUserObjectiveCount("bonusCoins");
    }

    /// No analytics event of a paid source has been tracked.
    bool TrackedNothingPaid() {
        const auto events = Server().GetTracked("analytics");
        return std::none_of(events.begin(), events.end(), [](const std::string& text) {
            return test::ParseJson(text)["action"].asString().starts_with("paid_source_");
        });
    }
};

// Every send of the day's report is carried out and its answer lost or damaged. SPIN AGAIN sends the report once more,
// whose answer names the wedge that the server holds for the spin bought next: the bought spin stops there and shows
// what the server pays for it, and the collect after it leaves without a spin of its own.
class DailyBonusDayUnansweredTest : public DailyBonusScreenReportTest,
                                    public testing::WithParamInterface<server::Fault> {};

TEST_P(DailyBonusDayUnansweredTest, TheSpinBoughtAfterItShowsWhatTheServerPaysAndNoOtherSpinFollows) {
    SetServerSheet("dailyBonusSpinWheel", kTwoWedges);
    Launch();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    Server().AddFault(GetParam(), kReport, 4);
    ASSERT_TRUE(RunUntilReported(4));
    const int dayWedge = screen->GetWedgeIndex();
    const std::int64_t dayPaid = Server().GetCoins(kPlayerKey);
    ASSERT_GT(dayPaid, 0);

    Play("wait ready CollectAndBuyBtn\n"
         "tap CollectAndBuyBtn\n");
    // The day's report again, and the bought spin's.
    ASSERT_TRUE(RunUntilReported(6));
    const std::int64_t spinPaid = Server().GetCoins(kPlayerKey) - dayPaid - kPackCoins;
    EXPECT_EQ(screen->GetShownTotal(), spinPaid);
    EXPECT_EQ(spinPaid, screen->GetWedgeIndex() == 0 ? 5000 : 7500);
    // The server draws the bought spin's wedge afresh once the day is booked, here another than the day's.
    EXPECT_NE(screen->GetWedgeIndex(), dayWedge);
    EXPECT_EQ(ClientCoins(), dayPaid + kPackCoins + spinPaid);
    Play("wait ready CollectBtn\n"
         "expect text.TotalAmount " +
         velisto::VLSUtils::FormatNumberWithComma(spinPaid) +
         "\n"
         "tap CollectBtn\n");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().CountRequests(kReport), 7);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), dayPaid + kPackCoins + spinPaid);
    EXPECT_THAT(host.paid, testing::ElementsAre(spinPaid));
}

INSTANTIATE_TEST_SUITE_P(LostOrDamaged, DailyBonusDayUnansweredTest,
                         testing::Values(server::Fault::Lose, server::Fault::Corrupt),
                         [](const testing::TestParamInfo<server::Fault>& info) {
                             return info.param == server::Fault::Lose ? "Lost" : "Damaged";
                         });

// No send of the day's report gets through, and the validation of the pack that SPIN AGAIN buys fails. SPIN AGAIN sends
// the day's report again before it buys, as COLLECT does: the day shown is paid at once, and is told as the day, to
// the challenges with its whole total and to the tracker as free coins with its bonuses. The purchase waits in the
// store, and its validation later books the pack and owes the spin once.
TEST_F(DailyBonusScreenReportTest, ASpinAgainAfterTheDaysReportFailedPaysTheDayShownAtOnceAndTellsItAsTheDay) {
    GiveTheBonusChallenge();
    Launch();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    Server().AddFault(server::Fault::Fail, kReport, 4);
    ASSERT_TRUE(RunUntilReported(4));
    ASSERT_EQ(Server().GetCoins(kPlayerKey), 0);

    Server().AddFault(server::Fault::Fail, kValidate);
    Play("wait ready CollectAndBuyBtn\n"
         "tap CollectAndBuyBtn\n");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().CountRequests(kReport), 6);
    EXPECT_EQ(Server().CountRequests(kValidate), 1);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout);
    EXPECT_EQ(ClientCoins(), kDayOnePayout);
    EXPECT_EQ(BonusCoinsCounted(), kDayOnePayout);
    const std::string free = "free_source_primary";
    EXPECT_TRUE(RunUntil([&] { return TrackedEconomy(free, "friend_bonus", "500", "0"); }));
    EXPECT_TRUE(TrackedEconomy(free, "daily_bonus", "25000", "wheel_spin"));
    EXPECT_TRUE(TrackedEconomy(free, "retention_bonus", "1000", "1"));
    EXPECT_TRUE(TrackedNothingPaid());
    EXPECT_TRUE(host.paid.empty());

    // Validated as a pending purchase is, the pack is booked once, and the next start spins the spin and pays it once.
    TWInAppManager::GetInstance()->ValidatePendingTransaction();
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayerKey) == kDayOnePayout + kPackCoins; }));
    TWInAppManager::GetInstance()->ValidatePendingTransaction();
    Reload();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    const std::int64_t due = kDayOnePayout + kPackCoins + kSecondSpin;
    ASSERT_TRUE(RunUntil([&] { return Server().GetCoins(kPlayerKey) == due && !screen->IsReportInFlight(); }));
    EXPECT_EQ(Server().CountRequests(kValidate), 2);
    EXPECT_EQ(screen->GetShownTotal(), kSecondSpin);
    EXPECT_THAT(host.paid, testing::ElementsAre(kSecondSpin));
}

// No send of the day's report is answered, nor of the one that SPIN AGAIN sends again, though the server books the
// day. The pack is bought all the same, but the spin is not spun on a wedge that the server may no longer hold: the
// screen leaves, and the next start spins it on the wedge that its status names and pays it once.
TEST_F(DailyBonusScreenReportTest, ASpinBoughtWhileNoReportIsAnsweredIsSpunAtTheNextStartAsItIsPaid) {
    SetServerSheet("dailyBonusSpinWheel", kTwoWedges);
    Launch();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    Server().AddFault(server::Fault::Lose, kReport, server::DevServer::kAlways);
    ASSERT_TRUE(RunUntilReported(4));
    const std::int64_t dayPaid = Server().GetCoins(kPlayerKey);
    const std::int64_t dayShown = screen->GetShownTotal();
    Play("wait ready CollectAndBuyBtn\n"
         "tap CollectAndBuyBtn\n");
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    EXPECT_EQ(Server().CountRequests(kReport), 9);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), dayPaid + kPackCoins);
    EXPECT_THAT(host.collected, testing::ElementsAre(dayShown));

    Server().ClearFaults();
    Reload();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kReport) == 11 && !screen->IsReportInFlight(); }));
    const std::int64_t spinPaid = Server().GetCoins(kPlayerKey) - dayPaid - kPackCoins;
    EXPECT_EQ(spinPaid, screen->GetWedgeIndex() == 0 ? 5000 : 7500);
    EXPECT_EQ(screen->GetShownTotal(), spinPaid);
    EXPECT_EQ(ClientCoins(), dayPaid + kPackCoins + spinPaid);
    EXPECT_THAT(host.paid, testing::ElementsAre(spinPaid));
}

// SPIN AGAIN pressed while the day's report waits for its answer: nothing is bought until it has come, so that no send
// of the report can reach the server after the purchase, where it would be taken for the bought spin's report.
TEST_F(DailyBonusScreenReportTest, ASpinAgainWhileTheDaysReportIsOnItsWayBuysOnceItIsAnswered) {
    Launch();
    ASSERT_TRUE(RunUntilScreen(DailyBonusScreen::kScreenName));
    Server().AddFault(server::Fault::Hold, kReport, 1);
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
    Play("wait ready CollectAndBuyBtn\n"
         "tap CollectAndBuyBtn\n"
         "wait frames 120\n");
    EXPECT_EQ(Server().CountRequests(kValidate), 0);

    Server().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntilReported(2));
    EXPECT_EQ(Server().CountRequests(kValidate), 1);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), kDayOnePayout + kPackCoins + kSecondSpin);
    EXPECT_EQ(screen->GetShownTotal(), kSecondSpin);
    EXPECT_EQ(ClientCoins(), kDayOnePayout + kPackCoins + kSecondSpin);
}

} // namespace
