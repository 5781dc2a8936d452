/*
 * Puts a single sale with two packs into the server and checks how long, and whether, it is
 * offered to a player as time passes, packs are bought, the server restarts and the player's saves
 * claim otherwise. The server reads its time from a member that the tests move by hand, so the
 * seconds left can be compared exactly. Prepare has to run for every server started, since it
 * installs both that clock and the sale. Purchases go through the server's own validation, and
 * Offered then shows their effect.
 */
#include "server/Digests.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kRun = 7 * kDay;

/// The sales that the server offers a player: a run ends where it was set when first offered, and a run bought up to
/// its limit, by the purchases that the server booked, is not offered again.
class SalesOffer : public test::ServerTest {
protected:
    // A virtual call made while the base is being constructed cannot reach the override below, so
    // the first server is prepared here.
    SalesOffer() { Prepare(); }

    // The sale comes back with Prepare's settings, so a test that changed them must change them
    // again after a restart.
    void Restart() override {
        test::ServerTest::Restart();
        Prepare();
    }

    /// One run of a sale, with two packs, on a clock of the test's own.
    void Prepare() {
        // The clock reads the member at each call, so adding to now moves the server's time at
        // once.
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
                // The offer sits under the same category name that the sale gives as its
                // monetizationCategory.
                pack["tier1"]["offerId"] = offer;
                sale["packs"].append(pack);
            }
            // The list is replaced, not added to, so that index 0 is this sale wherever the tests
            // use it.
            world.data.File("sales")["sales"] = Json::Value(Json::arrayValue);
            world.data.File("sales")["sales"].append(sale);
        });
    }

    // As the table of runs below shows, type 0 limits the purchases of the whole run, type 1 those
    // of each pack, and type 2 sets no limit. With type 1 and count 1, buying p1 twice leaves the
    // run offered because p2 is still to be had.
    void SetSale(const char* tag, int type, int count) {
        running->WithWorld([&](World& world) {
            Json::Value& sale = world.data.File("sales")["sales"][0];
            sale["tag"] = tag;
            sale["userPurchasableType"] = type;
            sale["userPurchasableCount"] = count;
            world.data.File("initConfig")["isSubscriptionEnabled"] = true;
        });
    }

    /// One purchase of the run's offer, paid in the store and validated as the sale's.
    void Buy(const std::string& offer) {
        // The token is all that sets two purchases of one offer apart, as the order and product
        // ids stay the same. The number keeps rising across players and restarts, so no token is
        // used twice within a test.
        const std::string token = "t" + std::to_string(++tokens);
        const std::string product = "com.sunnycove.casino.coin_pack_2";
        // The receipt is kept as text because the signature is made over exactly this string.
        const std::string receipt =
            WriteJson(MakeObject({{"orderId", "GPA.1"}, {"productId", product}, {"purchaseToken", token}}));
        Json::Value order = MakeObject({{"platform", "android"},
                                        {"productId", product},
                                        {"orderId", "GPA.1"},
                                        {"token", token},
                                        {"receipt", receipt},
                                        {"signature", StoreSignature(receipt)},
                                        {"saleID", "spring"}});
        order["saleData"] = WriteJson(MakeObject({{"saleId", "spring"}, {"eventId", "spring_1"}, {"packId", offer}}));
        // A failed ASSERT leaves only this method; the test that called it goes on.
        ASSERT_EQ(Result("InappPurchaseV2.validateSale", Params({player, order}))["status"], "success");
    }

    /// The run's seconds left, or nothing when it is not offered.
    std::optional<std::int64_t> Offered() const {
        const Json::Value sales = Result("TimeEventData.getSalesV1", Params({player, "android", "1.0"}))["sales"];
        // No sale at all differs from a sale with 0 seconds left, which is still listed.
        if (sales.empty()) return std::nullopt;
        return sales[0]["remainingTime"].asInt64();
    }

    // Time stands still unless a test moves it.
    std::int64_t now = 1'798'329'600;
    std::string player = NewPlayer();
    int tokens = 0;
};

TEST_F(SalesOffer, ARunEndsWhereItWasFirstSetHoweverOftenItIsAskedFor) {
    EXPECT_EQ(Offered(), kRun);
    now += kDay;
    EXPECT_EQ(Offered(), kRun - kDay);
    Restart();
    // Eight days after the first offer the seven-day run is a day past its end, yet it is listed
    // with 0 seconds and not a negative number. The restart in between shows that the end is kept.
    now += kRun;
    EXPECT_EQ(Offered(), 0);
}

TEST_F(SalesOffer, ARunThatRestartsBeginsAgainOnceItIsOverButNotBefore) {
    running->WithWorld([](World& world) { world.data.File("sales")["sales"][0]["restarts"] = true; });
    EXPECT_EQ(Offered(), kRun);
    // One second before the end 1 is left; at the end itself the full run is offered again, with
    // no 0 in between.
    now += kRun - 1;
    EXPECT_EQ(Offered(), 1);
    now += 1;
    EXPECT_EQ(Offered(), kRun) << "a new run";
    Restart();
    running->WithWorld([](World& world) { world.data.File("sales")["sales"][0]["restarts"] = true; });
    now += kDay;
    EXPECT_EQ(Offered(), kRun - kDay) << "the new run's end is kept";
}

TEST_F(SalesOffer, ARunBoughtUpToItsLimitIsNotOffered) {
    const struct {
        const char* what;
        const char* tag;
        int type;
        int count;
        std::vector<const char*> bought;
        bool offered;
    } rows[] = {
        {"nothing bought", "sale", 0, 1, {}, true},
        {"one purchase of a run that allows one", "sale", 0, 1, {"p1"}, false},
        {"one purchase of a run that allows two", "sale", 0, 2, {"p1"}, true},
        {"two purchases of one run that allows two", "sale", 0, 2, {"p1", "p2"}, false},
        {"one pack of two bought up to its limit", "sale", 1, 1, {"p1", "p1"}, true},
        {"both packs bought up to their limit", "sale", 1, 1, {"p1", "p2"}, false},
        {"a run without a limit", "sale", 2, 1, {"p1", "p1", "p2"}, true},
        {"an out-of-coins deal bought once", "ooc", 0, 1, {"p2"}, false},
        {"the subscription that the player holds", "subscription", 0, 1, {"p1"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A new player for each row has no purchases from the rows before.
        player = NewPlayer();
        SetSale(row.tag, row.type, row.count);
        // The run must be on offer first, or a row that expects none afterwards would prove
        // nothing.
        ASSERT_EQ(Offered(), kRun);
        for (const char* offer : row.bought) Buy(offer);
        EXPECT_EQ(Offered().has_value(), row.offered);
        Restart();
        // Restart has put the default sale back, so without this the second check would test the
        // wrong limit.
        SetSale(row.tag, row.type, row.count);
        EXPECT_EQ(Offered().has_value(), row.offered) << "after a restart";
    }
}

TEST_F(SalesOffer, ASaveCannotBringBackAUsedUpRun) {
    Buy("p1");
    ASSERT_EQ(Offered(), std::nullopt);
    Json::Value save = MakeObject({{"sessionId", "s1"}});
    // The key joins the sale's id and the run's, "spring" and "spring_1". The save claims that
    // nothing was bought, but the purchase that the server booked must still count.
    save["saleData_"]["Value"]["S"] = R"({"spring_spring_1": {"count": "0"}})";
    Call("User.setData", Params({player, save}));
    EXPECT_EQ(Offered(), std::nullopt);
}

TEST_F(SalesOffer, ASaveCannotMoveARunsEnd) {
    ASSERT_EQ(Offered(), kRun);
    Json::Value save = MakeObject({{"sessionId", "s1"}});
    // This end lies far past the test's clock. Had the server taken it, more than 98 billion
    // seconds would be left instead of the 604,800 of one run.
    save["saleEnds_"]["Value"]["S"] = R"({"spring_spring_1": 99999999999})";
    Call("User.setData", Params({player, save}));
    EXPECT_EQ(Offered(), kRun);
}

} // namespace
