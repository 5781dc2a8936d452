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

TEST_F(DailyChallengeEvents, OtherEventsAndUnknownPlayersAreNotTheChallenges) {
    EXPECT_FALSE(Result(kEvents, Params({"gamedata", player, "android", "1.0"}))["events"].isNull());
    EXPECT_TRUE(Result(kEvents, Params({"dailyChallenge", "nobody", "android", "1.0"})).isNull());
}

} // namespace
