#include "server/methods/DailyChallenges.h"

#include "server/Digests.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;

namespace {

constexpr char kEvents[] = "TimeEventData.getEvents";

class DailyChallengeEvents : public test::ServerTest {
protected:
    DailyChallengeEvents() : player(NewPlayer()) {}

    Json::Value Fetch(const char* suffix = "dailyChallenge") const {
        return Result(kEvents, Params({suffix, player, "android", "1.0"}));
    }

    Json::Value Details() const {
        Json::Value details;
        running->WithWorld(
            [&](World& world) { details = PlayerRecord(world, player).Document("dailyChallengeDetails"); });
        return details;
    }

    void SetDetails(const Json::Value& details) const {
        running->WithWorld([&](World& world) {
            PlayerRecord record(world, player);
            record.SetDocument("dailyChallengeDetails", details);
            record.Save();
        });
    }

    const std::string player;
};

TEST_F(DailyChallengeEvents, ADayGivesItsSetsOnceAndTheNextDayStartsAfresh) {
    const Json::Value reply = Fetch();
    ASSERT_TRUE(reply["status"].asBool());
    const Json::Value& day = reply["events"][0]["dailyChallengeData"];
    ASSERT_EQ(day["activeQuests"].size(), 3u);
    const std::int64_t dayEnd = ToInt64(day["activeQuests"][0]["endTime"]);
    EXPECT_GT(dayEnd, Now());
    EXPECT_LE(dayEnd, Now() + 86400);
    EXPECT_EQ(day["megaChallenge"]["rewardType"], "Coins");
    EXPECT_EQ(Details()["activeQuests"][0]["id"], "dc_sunny_day");

    Json::Value played = Details();
    played["objectiveDetails"]["dc_spins_20"] = MakeObject({{"ct", 7}});
    played["megaChallenge"]["currentPoints"] = "100";
    SetDetails(played);
    Fetch("dailyChallengeRefresh");
    EXPECT_EQ(Details()["objectiveDetails"]["dc_spins_20"]["ct"], 7) << "the same day keeps its progress";

    running->AdvanceClock(std::chrono::seconds(dayEnd - Now() + 1));
    const Json::Value next = Fetch();
    EXPECT_GT(ToInt64(next["events"][0]["dailyChallengeData"]["activeQuests"][0]["endTime"]), dayEnd);
    EXPECT_FALSE(Details()["objectiveDetails"].isMember("dc_spins_20"));
}

TEST_F(DailyChallengeEvents, AQuestDoneByPlayWaitsToBeCollectedThroughTheDaysFetches) {
    Fetch();
    Json::Value played = Details();
    played["objectiveDetails"]["dc_wins_5"] = MakeObject({{"ct", "2"}, {"status", "0"}});
    SetDetails(played);
    bool done = false;
    running->WithWorld([&](World& world) {
        done = CompleteDailyChallenge(world, player, "dc_spins");
        EXPECT_FALSE(CompleteDailyChallenge(world, player, "dc_nothing"));
    });
    ASSERT_TRUE(done);
    Fetch("dailyChallengeRefresh");
    const Json::Value details = Details();
    EXPECT_EQ(details["objectiveDetails"]["dc_spins_20"], MakeObject({{"ct", "20"}, {"status", "1"}}));
    EXPECT_EQ(details["objectiveDetails"]["dc_wins_5"]["ct"], "2") << "the rest of the day's play stays";
    EXPECT_EQ(details["activeQuests"][0]["id"], "dc_sunny_day");
    running->WithWorld([&](World& world) { EXPECT_EQ(PlayerRecord(world, player).Text("DCInfoPopupShown_"), "true"); });
}

TEST_F(DailyChallengeEvents, OtherEventsAndUnknownPlayersAreNotTheChallenges) {
    EXPECT_FALSE(Result(kEvents, Params({"gamedata", player, "android", "1.0"}))["events"].isNull());
    EXPECT_TRUE(Result(kEvents, Params({"dailyChallenge", "nobody", "android", "1.0"})).isNull());
}

/// The week's prize and the daily bonus that it multiplies: one wedge of 1,000, no side bonuses.
class WeeklyPrize : public DailyChallengeEvents {
protected:
    static constexpr std::int64_t kWeek = 7 * 86400;
    static constexpr std::int64_t kWheel = 1000;

    WeeklyPrize() {
        running->WithWorld([](World& world) {
            world.data.Sheets()["dailyBonusSpinWheel"] = Params({MakeObject({{"type", 0}, {"payout", kWheel}})});
            world.data.Sheets()["dailyBonusLevelMultiplier"] = Params({MakeObject({{"multiplier", 1}})});
            world.data.Sheets()["RetentionBonusData"] = Params({MakeObject({{"coins", 0}})});
            world.data.Sheets()["FriendsRewardData"] = Json::Value(Json::arrayValue);
        });
    }

    Json::Value Bonus(const char* isCollect) const {
        return Result("User.getDailyBonusStatusV2",
                      Params({player, "android", "1.0", isCollect, "0", "0", "1", Md5("0|0|1|" + Secret())}));
    }
    int Multiplier() const { return Bonus("false")["data"]["dailyBonusMultiplier"].asInt(); }
    /// What the day's collect pays, asked twice as a client does whose first reply was lost.
    std::int64_t CollectTwice() const {
        const std::int64_t before = Coins(player);
        Bonus("true");
        Bonus("true");
        return Coins(player) - before;
    }

    /// The meter as the client saves it.
    void Fill(const char* status, const char* points) const {
        Json::Value details = Details();
        details["megaChallenge"] = MakeObject({{"status", status}, {"currentPoints", points}});
        SetDetails(details);
    }
    void Unlock() const { Fill("1", "300"); }

    std::int64_t WeekEnd() const { return (Now() / kWeek + 1) * kWeek; }
    void AdvanceTo(std::int64_t time) const { running->AdvanceClock(std::chrono::seconds(time - Now())); }
    /// The last hour of the next week, its challenges fetched.
    void StartLastHourOfAWeek() const {
        AdvanceTo(WeekEnd() + kWeek - 3600);
        Fetch();
    }
    /// An hour into the next week, the game loading as it does: the challenges fetched before the bonus is asked.
    void StartNextWeek() const {
        AdvanceTo(WeekEnd() + 3600);
        Fetch();
    }
    void StartNextDay() const {
        running->AdvanceClock(std::chrono::hours(24));
        Fetch("dailyChallengeRefresh");
    }
};

// The week's prize: the daily bonus after the meter is full is multiplied once, and the week's challenge is collected.
TEST_F(WeeklyPrize, TheWeeklyPrizeMultipliesTheNextDailyBonusOnce) {
    Fetch();
    // A meter that the record marks full without its points is no prize.
    Fill("1", "120");
    EXPECT_EQ(Multiplier(), 1);
    Unlock();
    EXPECT_EQ(Multiplier(), 2);
    EXPECT_EQ(CollectTwice(), 2 * kWheel);
    EXPECT_EQ(Details()["megaChallenge"]["status"], "3");

    // A save that still says "reached" brings no second prize in the same week.
    Unlock();
    running->AdvanceClock(std::chrono::hours(24));
    Fetch("dailyChallengeRefresh");
    EXPECT_EQ(Multiplier(), 1);
    EXPECT_EQ(CollectTwice(), kWheel);
}

// A meter filled in a week's last hour multiplies the next daily bonus, which the new week brings, once however often
// the new week's challenges are fetched; the new week's challenge stays its own.
TEST_F(WeeklyPrize, APrizeUnlockedOnTheWeeksLastDayIsPaidInTheWeekAfter) {
    StartLastHourOfAWeek();
    EXPECT_EQ(CollectTwice(), kWheel) << "the day's bonus, collected before the meter fills";
    Unlock();

    StartNextWeek();
    Fetch("dailyChallengeRefresh");
    EXPECT_EQ(Details()["megaChallenge"], MakeObject({{"status", "0"}, {"currentPoints", "0"}}));
    EXPECT_EQ(Multiplier(), 2);
    EXPECT_EQ(CollectTwice(), 2 * kWheel);
    EXPECT_EQ(Details()["megaChallenge"]["status"], "0") << "the new week's challenge is not the one paid";

    StartNextDay();
    EXPECT_EQ(Multiplier(), 1);
    EXPECT_EQ(CollectTwice(), kWheel);
    // A week on, the prize paid is not owed again.
    StartNextWeek();
    EXPECT_EQ(Multiplier(), 1);
}

// A prize waits for the next daily bonus however many weeks it takes; an unpaid prize of a week gone by and the
// current week's are two prizes, each multiplying one bonus. The current week's is paid first, as the game then marks
// it collected.
TEST_F(WeeklyPrize, EachUnpaidPrizeMultipliesOneDailyBonusWhicheverWeekItComes) {
    StartLastHourOfAWeek();
    Unlock();
    StartNextWeek();
    StartNextWeek();
    Unlock();
    EXPECT_EQ(Multiplier(), 2);
    EXPECT_EQ(CollectTwice(), 2 * kWheel);
    EXPECT_EQ(Details()["megaChallenge"]["status"], "3");

    StartNextDay();
    EXPECT_EQ(Multiplier(), 2) << "the prize of two weeks ago";
    EXPECT_EQ(CollectTwice(), 2 * kWheel);
    EXPECT_EQ(Details()["megaChallenge"]["status"], "3");

    StartNextDay();
    EXPECT_EQ(CollectTwice(), kWheel);
}

} // namespace
