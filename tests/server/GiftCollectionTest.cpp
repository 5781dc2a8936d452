#include "server/Identities.h"
#include "server/SocialNetwork.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr char kCollect[] = "Gifting.collectGifts";

class GiftCollection : public test::ServerTest {
protected:
    GiftCollection() : player(NewPlayer()) {
        // The receiver has linked the account "1" that the gifts go to.
        running->WithWorld([&](World& world) {
            world.store.Put(kLogins, "facebook:1", MakeObject({{"blob_id", player}}));
        });
    }

    /// A gift from "7" to "1", as the sender's SDK wrote it; returns its id.
    std::string Send(const std::string& type, const std::string& value, const std::string& action = "send") {
        const std::string data =
            WriteJson(MakeObject({{"action_type", action},
                                  {"gift_type", WriteJson(MakeObject({{"type", type}, {"value", value}}))},
                                  {"request_time", Json::Int64{Now()}}}));
        std::string id;
        running->WithWorld(
            [&](World& world) { id = social::SendAppRequests(world, "7", {"1"}, "A gift", data).front(); });
        return id;
    }

    Json::Value Collect(std::int64_t coins, const std::vector<std::string>& ids) const {
        Json::Value listed(Json::arrayValue);
        for (const std::string& id : ids) listed.append(id);
        return Result(kCollect, Params({player, MakeObject({{"coins", Json::Int64{coins}},
                                                            {"collectibles", Json::Value(Json::arrayValue)},
                                                            {"randomCollectible", Json::Value(Json::arrayValue)},
                                                            {"giftBox", 0},
                                                            {"requestIds", listed}})}));
    }

    const std::string player;
};

TEST_F(GiftCollection, EachGiftPaysOnceWhateverIsSentAgain) {
    const std::string first = Send("coins", "100");
    const std::string second = Send("coins", "100");
    const std::int64_t start = Coins(player);

    const Json::Value paid = Collect(100, {first});
    EXPECT_EQ(paid["coins"].asInt64(), start + 100);
    EXPECT_EQ(paid["energy"].asInt64(), 0);
    // The retry after a lost reply is answered as the first call was.
    EXPECT_EQ(Collect(100, {first}), paid);
    Restart();
    EXPECT_EQ(Collect(100, {first}), paid);
    EXPECT_EQ(Coins(player), start + 100);

    // Collected with another, it pays only the other.
    EXPECT_EQ(Collect(200, {second, first})["coins"].asInt64(), start + 200);
    EXPECT_EQ(Coins(player), start + 200);
}

TEST_F(GiftCollection, TheSheetSaysWhatAGiftPaysAndUnknownOrAskedGiftsPayNothing) {
    const std::string greedy = Send("coins", "1000000");
    const std::string asked = Send("coins", "100", "request");
    const std::string energy = Send("energy", "10");
    const std::int64_t start = Coins(player);

    const Json::Value paid = Collect(1000000, {greedy, asked, energy, "no-such-gift"});
    EXPECT_EQ(paid["coins"].asInt64(), start + 100);
    EXPECT_GT(paid["energy"].asInt64(), 0);
    EXPECT_THAT(Log(), Contains(HasSubstr("claims 1000000 coins; paid 100")));
    EXPECT_THAT(Log(), Contains(HasSubstr("is a request")));
    EXPECT_THAT(Log(), Contains(HasSubstr("is unknown")));
}

TEST_F(GiftCollection, ACollectionWithoutGiftsOrOfAnUnknownPlayerIsRefused) {
    const std::string gift = Send("coins", "100");
    EXPECT_TRUE(Result(kCollect, Params({player, MakeObject({{"coins", 100}})})).isNull());
    EXPECT_TRUE(Result(kCollect, Params({player, "not an object"})).isNull());
    EXPECT_TRUE(
        Result(kCollect, Params({"gs_forged", MakeObject({{"coins", 100}, {"requestIds", Params({gift})}})})).isNull());
    // Nothing was booked: the gift is still there to be collected.
    EXPECT_EQ(Collect(100, {gift})["coins"].asInt64(), Coins(player));
    EXPECT_GT(Coins(player), 0);
}

} // namespace
