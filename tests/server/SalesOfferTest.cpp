#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kRun = 7 * kDay;

/// The sales that the server offers a player: a run ends where it was set when first offered.
class SalesOffer : public test::ServerTest {
protected:
    SalesOffer() { Prepare(); }

    void Restart() override {
        test::ServerTest::Restart();
        Prepare();
    }

    /// One run of a sale, with two packs, on a clock of the test's own.
    void Prepare() {
        running->SetClockSource([this] { return now; });
        running->WithWorld([](World& world) {
            Json::Value sale = MakeObject({{"saleId", "spring"},
                                           {"eventId", "spring_1"},
                                           {"tag", "sale"},
                                           {"remainingTime", kRun},
                                           {"monetizationCategory", "tier1"},
                                           {"userPurchasableType", 0},
                                           {"userPurchasableCount", 1}});
            for (const char* offer : {"p1", "p2"}) {
                Json::Value pack;
                pack["tier1"]["offerId"] = offer;
                sale["packs"].append(pack);
            }
            world.data.File("sales")["sales"] = Json::Value(Json::arrayValue);
            world.data.File("sales")["sales"].append(sale);
        });
    }

    /// The run's seconds left, or nothing when it is not offered.
    std::optional<std::int64_t> Offered() const {
        const Json::Value sales = Result("TimeEventData.getSalesV1", Params({player, "android", "1.0"}))["sales"];
        if (sales.empty()) return std::nullopt;
        return sales[0]["remainingTime"].asInt64();
    }

    std::int64_t now = 1'798'329'600;
    std::string player = NewPlayer();
};

TEST_F(SalesOffer, ARunEndsWhereItWasFirstSetHoweverOftenItIsAskedFor) {
    EXPECT_EQ(Offered(), kRun);
    now += kDay;
    EXPECT_EQ(Offered(), kRun - kDay);
    Restart();
    now += kRun;
    EXPECT_EQ(Offered(), 0);
}

TEST_F(SalesOffer, ASaveCannotMoveARunsEnd) {
    ASSERT_EQ(Offered(), kRun);
    Json::Value save = MakeObject({{"sessionId", "s1"}});
    save["saleEnds_"]["Value"]["S"] = R"({"spring_spring_1": 99999999999})";
    Call("User.setData", Params({player, save}));
    EXPECT_EQ(Offered(), kRun);
}

} // namespace
