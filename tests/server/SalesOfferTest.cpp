#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kRun = 7 * kDay;

/// The sales that the server offers a player: a run ends where it was set when first offered, and a run bought up to
/// its limit is not offered again.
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

    void SetLimit(int type, int count) {
        running->WithWorld([&](World& world) {
            Json::Value& sale = world.data.File("sales")["sales"][0];
            sale["userPurchasableType"] = type;
            sale["userPurchasableCount"] = count;
        });
    }

    /// The counts of the run's purchases, as the player's record keeps them.
    void Bought(const Json::Value& counts) const {
        Json::Value saleData;
        saleData["spring_spring_1"] = counts;
        Json::Value save = MakeObject({{"sessionId", "s1"}});
        save["saleData_"]["Value"]["S"] = WriteJson(saleData);
        Call("User.setData", Params({player, save}));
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

TEST_F(SalesOffer, ARunBoughtUpToItsLimitIsNotOffered) {
    const struct {
        const char* what;
        int type;
        int count;
        const char* bought;
        bool offered;
    } rows[] = {
        {"one purchase of a run that allows one", 0, 1, R"({"count": "1", "p1": "1"})", false},
        {"one purchase of a run that allows two", 0, 2, R"({"count": "1", "p1": "1"})", true},
        {"one pack of two bought up to its limit", 1, 1, R"({"count": "1", "p1": "1"})", true},
        {"both packs bought up to their limit", 1, 1, R"({"count": "2", "p1": "1", "p2": "1"})", false},
        {"a run without a limit", 2, 1, R"({"count": "5", "p1": "5"})", true},
        {"nothing bought", 0, 1, R"({})", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SetLimit(row.type, row.count);
        Bought(*ParseJson(row.bought));
        EXPECT_EQ(Offered().has_value(), row.offered);
    }
}

TEST_F(SalesOffer, ASaveCannotMoveARunsEnd) {
    ASSERT_EQ(Offered(), kRun);
    Json::Value save = MakeObject({{"sessionId", "s1"}});
    save["saleEnds_"]["Value"]["S"] = R"({"spring_spring_1": 99999999999})";
    Call("User.setData", Params({player, save}));
    EXPECT_EQ(Offered(), kRun);
}

} // namespace
