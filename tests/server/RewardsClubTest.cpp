/*
 * Calls the rewards club's methods for a member who joins with 10 points before each test, and
 * checks which points updates change that balance. An update carries an MD5 digest of its fields
 * and the server's key, so the tests can sign good ones and forge bad ones. Each test ends by
 * reading the balance back from the server.
 */
#include "server/Digests.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;

namespace {

constexpr char kEmail[] = "ann@ex.io";
constexpr char kPoints[] = "TarnwickRewardClub.updateTarnwickRewards";

class RewardsClubMethods : public test::ServerTest {
protected:
    // The player must exist before Join, which names it in its call; members are initialized
    // before this body runs.
    RewardsClubMethods() : player(NewPlayer()) { EXPECT_TRUE(Join()); }

    std::string Key() const {
        std::string key;
        running->WithWorld([&](World& world) { key = world.Setting("rewardsClubIntegrityKey"); });
        return key;
    }

    bool Join() const {
        const std::string seed = std::to_string(Now());
        const Json::Value record = MakeObject({{"email", kEmail},
                                               {"firstName", "Ann"},
                                               {"lastName", "Lee"},
                                               {"gender", "f"},
                                               {"tarnwickPoints", "10.000000"},
                                               {"seed", Json::Int64{Now()}}});
        // The points are hashed as the very text that the record carries, since "10" and
        // "10.000000" have different digests.
        const std::string hash = Md5(std::string(kEmail) + "|Ann|Lee|f|10.000000|" + seed + "|" + Key());
        return Result("TarnwickRewardClub.setTarnwickRewards", Params({record, hash}), player)["status"] == 200;
    }

    /// A points update of that text, signed with that time and key.
    Json::Value PointsUpdate(const std::string& points, std::int64_t time, const std::string& key) const {
        // One text serves both the record and the digest. For "25.500000" the digest covers
        // email|25.500000|seed|key, so changing any of these parts breaks the match.
        const std::string seed = std::to_string(time);
        const Json::Value record = MakeObject({{"email", kEmail}, {"tarnwickPoints", points}, {"seed", seed}});
        return Params({record, Md5(std::string(kEmail) + "|" + points + "|" + seed + "|" + key)});
    }

    double MemberPoints() const {
        const Json::Value member = Result("TarnwickRewardClub.getTarnwickRewards", Params({kEmail}), player)["data"];
        return member["tarnwickPoints"].asDouble();
    }

    /// The club's calls name their player in the query alone.
    const std::string player;
};

TEST_F(RewardsClubMethods, AnUpdateAddsItsPointsOnceWhateverIsRepeated) {
    // The same parameters go out twice, with the same seed and digest. Both sendings are answered
    // 200, but the balance goes from 10 to 35.5 and not to 61.
    const Json::Value update = PointsUpdate("25.500000", Now(), Key());
    EXPECT_EQ(Result(kPoints, update, player)["status"], 200);
    EXPECT_EQ(Result(kPoints, update, player)["status"], 200);
    EXPECT_DOUBLE_EQ(MemberPoints(), 35.5);
}

TEST_F(RewardsClubMethods, ForgedStaleOrJunkUpdatesAddNothing) {
    // The first has a wrong key and the second is two days old. The other three are signed
    // correctly and are recent, so only their points can get them refused.
    for (const Json::Value& params :
         {PointsUpdate("25.000000", Now(), "not the key"), PointsUpdate("25.000000", Now() - 2 * 86400, Key()),
          PointsUpdate("-25.000000", Now(), Key()), PointsUpdate("lots", Now(), Key()),
          PointsUpdate("inf", Now(), Key())}) {
        EXPECT_FALSE(Call(kPoints, params, player).isMember("result")) << params.toStyledString();
    }
    EXPECT_DOUBLE_EQ(MemberPoints(), 10);
}

} // namespace
