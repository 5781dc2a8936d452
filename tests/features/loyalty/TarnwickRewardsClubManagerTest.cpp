/*
 * Runs the rewards club singleton against the development server and compares both sides of it:
 * the balance, tier and popup state that the club reports, and the requests and bookings that the
 * server holds. All tests but the first go through Join, which has to finish before points or
 * purchases are given. The work is asynchronous, so a test acts, runs frames until a notification
 * counter moves, and only then reads. The counters add up over a whole test, which is why later
 * waits name totals such as 2 or 3.
 */
#include "features/loyalty/TarnwickRewardsClubManager.h"

#include "server/DevServer.h"
#include "server/Json.h"
#include "server/World.h"
#include "tests/support/NotificationCounter.h"
#include "tests/support/UtilityTest.h"

#include <json/reader.h>

using tarnwick::TarnwickRewardsClubManager;
using tarnwick::TRCEvents;

namespace {

constexpr const char* kEmail = "ann@ex.io";

class RewardsClubTest : public test::UtilityTest {
protected:
    static TarnwickRewardsClubManager& Club() { return *TarnwickRewardsClubManager::GetInstance(); }

    // The member's name holds quotes so that the escaping of the record is exercised by each test
    // that joins. A failed assertion here ends only this helper, and the calling test runs on.
    void Join(double points) {
        Club().Initialize(tarnwick::TRCMode::Staging, kEmail, "", "Ann \"Nan\"", "Lee", "f", points);
        // Waiting for either outcome ends the wait on a failure too; the line after it then tells
        // which of the two came. Since it expects exactly 1, this helper serves for one join a
        // test.
        ASSERT_TRUE(RunUntil([&] { return started.count + failed.count > 0; }));
        ASSERT_EQ(started.count, 1);
    }

    /// The club's points for the member, as the server keeps them.
    double ServerPoints() {
        // No test expects -1, so it stays visible if the callback never ran.
        double points = -1;
        Server().WithWorld([&](server::World& world) {
            points = world.store.Get("rewardsClubMembers", kEmail)["tarnwickPoints"].asDouble();
        });
        return points;
    }

    /// The record of the newest call to the method, as sent.
    Json::Value LastRecord(const std::string& method) {
        const std::vector<server::Request> requests = Server().GetRequests(method);
        // Without a request there is no last element to take; the null value returned makes the
        // caller's comparison fail instead.
        if (requests.empty()) return {};
        Json::Value body;
        Json::Reader().parse(requests.back().body, body);
        return body["params"][0];
    }

    test::NotificationCounter started{TRCEvents::OnInitialize()};
    test::NotificationCounter failed{TRCEvents::OnInitializeFailed()};
    test::NotificationCounter upgraded{TRCEvents::OnTierUpgrade()};
    test::NotificationCounter pointsSaved{TRCEvents::OnPointUpdateSuccess()};
    test::NotificationCounter pointsFailed{TRCEvents::OnPointUpdateFailed()};
};

TEST_F(RewardsClubTest, WithoutAMembershipEveryReadIsEmptyAndNoWriteGoesOut) {
    EXPECT_FALSE(Club().IsTRCInitialized());
    EXPECT_EQ(Club().GetTier(), 0);
    EXPECT_EQ(Club().GetPoints(), 0);
    EXPECT_EQ(Club().GetTierMaxPoints(), nullptr);
    Club().AddPoints(500);
    Club().AddPurchaseData("app", "coins_1", "4.99", "android");
    // A request leaves during later frames, not within the call, so the zero below means something
    // only after some frames have run.
    Frames(30);
    EXPECT_EQ(Server().CountRequests("TarnwickRewardClub.getServerTime"), 0);
    EXPECT_EQ(Club().GetPoints(), 0);
}

TEST_F(RewardsClubTest, ANewMemberIsSavedWithTheGivenPointsSignedAndEscaped) {
    Join(150);
    EXPECT_TRUE(Club().IsTRCInitialized());
    EXPECT_EQ(Club().GetPoints(), 150);
    // Reading the flag clears it: the first call gives true and the second, straight after, gives
    // false.
    EXPECT_TRUE(Club().IsWelcomePopupActive());
    EXPECT_FALSE(Club().IsWelcomePopupActive());
    const Json::Value record = LastRecord("TarnwickRewardClub.setTarnwickRewards");
    // Points travel as text with six decimals, while the seed has to be a JSON number.
    EXPECT_EQ(record["tarnwickPoints"].asString(), "150.000000");
    EXPECT_TRUE(record["seed"].isIntegral());
    EXPECT_EQ(record["firstName"].asString(), "Ann \"Nan\"") << "a quote survives the record's JSON";
    EXPECT_EQ(ServerPoints(), 150);
    EXPECT_EQ(Club().GetTierMaxPoints(1), 5000);
    EXPECT_EQ(Club().GetTierMaxPoints(9), 0);

    // An existing member without new points is loaded without a write.
    Club().EnableReInit();
    Club().Initialize(tarnwick::TRCMode::Staging, kEmail, "", "", "", "", 0);
    // The counter still holds the start from Join, so the second start brings it to 2.
    ASSERT_TRUE(RunUntil([&] { return started.count == 2; }));
    EXPECT_EQ(Server().CountRequests("TarnwickRewardClub.setTarnwickRewards"), 1);
    EXPECT_EQ(Club().GetPoints(), 150);
    EXPECT_FALSE(Club().IsWelcomePopupActive());
}

TEST_F(RewardsClubTest, PointsRaiseTheTierOneStepACallAndGivenTogetherAllArrive) {
    Join(2000);
    // Beyond the first tier already, but only the running tier is checked, one step a call.
    Club().AddPoints(100);
    ASSERT_TRUE(RunUntil([&] { return pointsSaved.count == 1; }));
    EXPECT_EQ(upgraded.count, 1);
    // An update carries the points added, not the balance: 100 is sent, and the server makes 2000
    // + 100 = 2100 of it.
    EXPECT_EQ(LastRecord("TarnwickRewardClub.updateTarnwickRewards")["tarnwickPoints"].asString(), "100.000000");
    EXPECT_EQ(ServerPoints(), 2100);

    // The second is given while the first is on its way: none of it is lost.
    Club().AddPoints(300);
    Club().AddPoints(400);
    ASSERT_TRUE(RunUntil([&] { return pointsSaved.count == 2; }));
    // The extra frames let anything still on its way settle before the totals are compared: 2100 +
    // 300 + 400 = 2800.
    Frames(30);
    EXPECT_EQ(ServerPoints(), 2800);
    EXPECT_EQ(Club().GetPoints(), 2800);
    EXPECT_EQ(upgraded.count, 1);
    // This reading has an effect of its own: the next upgrade steps on from the tier it leaves, so
    // moving it would change the count below.
    EXPECT_EQ(Club().GetTier(), 1);
    Club().AddPoints(30000);
    ASSERT_TRUE(RunUntil([&] { return pointsSaved.count == 3; }));
    EXPECT_EQ(upgraded.count, 2) << "one step, from the tier that the reading left";
    // 2800 + 30000 = 32800 points read as tier 3, although only one more upgrade was announced.
    EXPECT_EQ(Club().GetTier(), 3);
}

// An update whose answer did not come may have been booked: it goes again as it was signed, which the club books
// once, and the points given since follow it.
TEST_F(RewardsClubTest, AnUnansweredUpdateGoesAgainAsItStoodAndTheNewerPointsFollow) {
    Join(0);
    double booked = 0;
    for (const server::Fault fault : {server::Fault::Fail, server::Fault::Lose}) {
        SCOPED_TRACE(static_cast<int>(fault));
        const int saved = pointsSaved.count;
        // The fault has to be in place before the points are given, or the update could pass
        // unharmed.
        Server().AddFault(fault, "TarnwickRewardClub.updateTarnwickRewards");
        Club().AddPoints(50);
        ASSERT_TRUE(RunUntil([&] { return pointsFailed.count > 0; }));
        // Set back so that the next round's wait is not met by this round's failure.
        pointsFailed.count = 0;
        // Taken before the 25 are added, while the newest request is still the unanswered one.
        const Json::Value unanswered = LastRecord("TarnwickRewardClub.updateTarnwickRewards");
        Club().AddPoints(25);
        // Two successes a round: the repeated 50 and then the 25.
        ASSERT_TRUE(RunUntil([&] { return pointsSaved.count == saved + 2; }));
        const std::vector<server::Request> sent = Server().GetRequests("TarnwickRewardClub.updateTarnwickRewards");
        ASSERT_GE(sent.size(), 2u);
        Json::Value again;
        Json::Reader().parse(sent[sent.size() - 2].body, again);
        // The whole record is compared, seed included, so a repeat signed anew would fail here.
        EXPECT_EQ(again["params"][0], unanswered);
        EXPECT_EQ(LastRecord("TarnwickRewardClub.updateTarnwickRewards")["tarnwickPoints"].asString(), "25.000000");
        // 50 + 25 a round, so 75 and then 150. If the repeated 50 were booked twice, the first
        // round would already show 125.
        booked += 75;
        EXPECT_EQ(ServerPoints(), booked);
        EXPECT_EQ(Club().GetPoints(), booked);
    }
}

TEST_F(RewardsClubTest, APurchaseIsReportedSignedWithTheClubsOwnTime) {
    Join(10);
    // Counts from here on, so it has to exist before the purchase is reported.
    test::NotificationCounter reported(TRCEvents::OnPurchaseUpdateSuccess());
    Club().AddPurchaseData("sunnycove", "coins_499", "4.99", "android");
    ASSERT_TRUE(RunUntil([&] { return reported.count == 1; }));
    const Json::Value record = LastRecord("TarnwickPurchases.updatePurchase");
    EXPECT_EQ(record["item"].asString(), "coins_499");
    EXPECT_TRUE(record["seed"].isIntegral()) << "as the time came";
}

} // namespace
