#include "server/Digests.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;

namespace {

constexpr char kValidate[] = "InappPurchaseV2.validate";
constexpr char kBuyItem[] = "InGamePurchase.updatePowerUpsV1";
constexpr char kBuyPack[] = "InGamePurchase.updatePowerUps";
constexpr char kStoreProduct[] = "com.sunnycove.casino.coin_pack_2";

class StorePurchase : public test::ServerTest {
protected:
    StorePurchase() : player(NewPlayer()) {}

    /// A purchase as the store reports it, signed by the store unless told otherwise.
    static Json::Value Order(const std::string& token, const std::string& product = kStoreProduct,
                             std::optional<std::string> signature = {}) {
        const std::string receipt =
            WriteJson(MakeObject({{"orderId", "GPA.1"}, {"productId", product}, {"purchaseToken", token}}));
        return MakeObject({{"platform", "android"},
                           {"productId", product},
                           {"orderId", "GPA.1"},
                           {"token", token},
                           {"receipt", receipt},
                           {"signature", signature.value_or(StoreSignature(receipt))},
                           {"adjustS2SEnabled", "0"}});
    }

    Json::Value Validate(const Json::Value& order) const { return Result(kValidate, Params({player, order})); }

    const std::string player;
};

TEST_F(StorePurchase, ATokenIsBookedOnceAndEveryRepeatIsAnsweredAsApplied) {
    const Json::Value first = Validate(Order("t1"));
    EXPECT_EQ(first["status"], "success");
    EXPECT_EQ(first["data"]["coins"], "60000");
    EXPECT_EQ(first["data"]["alreadyApplied"], false);
    for (int repeat = 0; repeat < 2; ++repeat) {
        const Json::Value again = Validate(Order("t1"));
        EXPECT_EQ(again["data"]["alreadyApplied"], true);
        EXPECT_EQ(again["data"]["coins"], "60000");
        Restart();
    }
    EXPECT_EQ(Coins(player), 60000);
    EXPECT_EQ(Validate(Order("t2"))["data"]["alreadyApplied"], false) << "another payment";
    EXPECT_EQ(Coins(player), 123000) << "the first purchase's 200 status points made the player Blue: 5% more";
}

TEST_F(StorePurchase, WhatTheStoreDidNotSignOrDoesNotSellBooksNothing) {
    const std::string receipt =
        WriteJson(MakeObject({{"orderId", "GPA.1"}, {"productId", kStoreProduct}, {"purchaseToken", "other"}}));
    Json::Value swapped = Order("t1");
    swapped["receipt"] = receipt;
    swapped["signature"] = StoreSignature(receipt);
    const std::pair<const char*, Json::Value> kRows[] = {
        {"forged signature", Order("t1", kStoreProduct, std::string(32, '0'))},
        {"receipt of another token", swapped},
        {"no such pack", Order("t1", "com.sunnycove.casino.coin_pack_99")},
        {"another app's pack", Order("t1", "com.elsewhere.coin_pack_2")},
        {"no order at all", Json::Value("t1")},
    };
    for (const auto& [name, order] : kRows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Validate(order)["status"], "failed");
    }
    EXPECT_EQ(Coins(player), 0);
    EXPECT_EQ(Validate(Order("t1"))["data"]["alreadyApplied"], false) << "nothing was booked under the token";
}

TEST_F(StorePurchase, ATokenBookedForOnePlayerBooksNothingForAnother) {
    ASSERT_EQ(Validate(Order("t1"))["status"], "success");
    const std::string other = NewPlayer();
    EXPECT_TRUE(Call(kValidate, Params({other, Order("t1")})).isMember("error"));
    EXPECT_EQ(Coins(other), 0);
    EXPECT_TRUE(Call(kValidate, Params({"never-issued", Order("t3")})).isMember("error"));
}

TEST_F(StorePurchase, ATokenBookedByOneValidationIsAnsweredWithItsBookingWhenTheOtherAsks) {
    constexpr char kValidateSale[] = "InappPurchaseV2.validateSale";
    const std::string other = NewPlayer();
    for (const auto& [first, then] : {std::pair{kValidateSale, kValidate}, std::pair{kValidate, kValidateSale}}) {
        SCOPED_TRACE(first);
        const std::string token = std::string("t-") + first;
        Json::Value sale = Order(token);
        sale["saleID"] = "s1";
        sale["saleData"] = R"({"packId":"nothing"})";
        const Json::Value booked = Result(first, Params({player, sale}));
        ASSERT_EQ(booked["status"], "success");
        const std::int64_t coins = Coins(player);

        const Json::Value again = Result(then, Params({player, Order(token)}));
        EXPECT_EQ(again["status"], "success");
        EXPECT_EQ(again["data"]["alreadyApplied"], true);
        EXPECT_EQ(again["data"]["coins"], booked["data"]["coins"]);
        EXPECT_TRUE(Call(then, Params({other, Order(token)})).isMember("error")) << "another player's";
        EXPECT_EQ(Coins(player), coins);
        EXPECT_EQ(Coins(other), 0);
    }
}

// The sheet of purchase benefits gives the first pack 20 points for a player's first purchase and 10 for a later one,
// the second pack 50 and 25; the subscription has no row.
TEST_F(StorePurchase, AFirstPurchaseEarnsTheSheetsFirstPointsAndEveryLaterOneItsRecurringPoints) {
    constexpr char kFirstPack[] = "com.sunnycove.casino.coin_pack_1";
    constexpr char kSubscription[] = "com.sunnycove.casino.subscription_gold";
    const auto points = [&](const std::string& who) {
        return Result("User.getRewardPoints", Params({who}))["data"].asInt64();
    };
    EXPECT_EQ(Validate(Order("sub", kSubscription))["data"]["LoyaltyPoint"], "0");
    EXPECT_EQ(Validate(Order("t1"))["data"]["LoyaltyPoint"], "50") << "a subscription is no purchase of coins";
    for (int repeat = 0; repeat < 2; ++repeat) {
        const Json::Value again = Validate(Order("t1"));
        EXPECT_EQ(again["data"]["LoyaltyPoint"], "50") << "answered as the first time";
        EXPECT_EQ(again["data"]["alreadyApplied"], true);
        Restart();
    }
    EXPECT_EQ(points(player), 50);
    EXPECT_EQ(Validate(Order("t2", kFirstPack))["data"]["LoyaltyPoint"], "10");
    EXPECT_EQ(Validate(Order("t3"))["data"]["LoyaltyPoint"], "25");
    EXPECT_EQ(points(player), 85);

    // The record's count of purchases: one from before the server counted takes the first points away, and one that
    // says none after the server booked a purchase gives them no second time.
    const std::string earlier = NewPlayer();
    const std::string forged = NewPlayer();
    ASSERT_EQ(Result(kValidate, Params({forged, Order("f1")}))["data"]["LoyaltyPoint"], "50");
    for (const auto& row : {std::pair{earlier, "1"}, std::pair{forged, "0"}}) {
        running->WithWorld([&](World& world) {
            PlayerRecord record(world, row.first);
            record.SetAttribute("monetization_count", MakeObject({{"N", row.second}}));
            record.Save();
        });
    }
    EXPECT_EQ(Result(kValidate, Params({earlier, Order("e1")}))["data"]["LoyaltyPoint"], "25");
    EXPECT_EQ(Result(kValidate, Params({forged, Order("f2")}))["data"]["LoyaltyPoint"], "25");
    EXPECT_EQ(points(earlier), 25);
    EXPECT_EQ(points(forged), 75);
}

// The VIP status takes the row's status and reward points as the client's VIP manager credits them: the first pack
// gives 80 and 20 to a first purchase, 40 and 10 later; a Guest adds no share, a Blue (from 100 status points) 10% of
// each. The mall's points stay the row's, credited once.
TEST_F(StorePurchase, APurchaseRaisesTheVipStatusByItsRowOnceAndTheTierWhereThePointsReachIt) {
    constexpr char kFirstPack[] = "com.sunnycove.casino.coin_pack_1";
    constexpr char kSubscription[] = "com.sunnycove.casino.subscription_gold";
    struct Step {
        const char* what;
        Json::Value order;
        std::int64_t statusPoints, rewardPoints, tier, mallPoints;
    };
    const Step kSteps[] = {
        {"a subscription earns none", Order("sub", kSubscription), 0, 0, 0, 0},
        {"the first purchase, as a Guest", Order("t1", kFirstPack), 80, 20, 0, 20},
        {"its repeat", Order("t1", kFirstPack), 80, 20, 0, 20},
        {"a forged one", Order("t9", kFirstPack, std::string(32, '0')), 80, 20, 0, 20},
        {"a later one, which reaches Blue", Order("t2", kFirstPack), 120, 30, 1, 30},
        {"one more, with Blue's share", Order("t3", kFirstPack), 164, 41, 1, 40},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        Validate(step.order);
        Restart();
        Validate(step.order);
        const Json::Value status = Result("Vip.getStatus", Params({player}))["data"];
        EXPECT_EQ(status["statusPoints"].asInt64(), step.statusPoints);
        EXPECT_EQ(status["rewardPoints"].asInt64(), step.rewardPoints);
        EXPECT_EQ(status["tier"].asInt64(), step.tier);
        EXPECT_EQ(Result("User.getRewardPoints", Params({player}))["data"].asInt64(), step.mallPoints);
        running->WithWorld([&](World& world) {
            EXPECT_EQ(PlayerRecord(world, player).Document("vipData")["tier"].asInt64(), step.tier);
        });
    }
}

TEST_F(StorePurchase, AnItemBoughtWithCoinsIsPaidForOnceAndAShortBalanceBuysNothing) {
    running->WithWorld([&](World& world) {
        PlayerRecord record(world, player);
        record.SetNumber("coins", 3000);
        record.Save();
    });
    const Json::Value bought = Result(kBuyItem, Params({player, "GI_01", "r1"}));
    EXPECT_EQ(bought["id"], "GI_01");
    EXPECT_EQ(bought["count"], "3");
    EXPECT_EQ(Coins(player), 1000);
    EXPECT_EQ(Result(kBuyItem, Params({player, "GI_01", "r1"})), bought) << "a repeat is answered as the first was";
    EXPECT_EQ(Coins(player), 1000);
    EXPECT_EQ(Result(kBuyItem, Params({player, "GI_01", "r2"}))["error"], "outofcredits");
    EXPECT_EQ(Result(kBuyItem, Params({player, "GI_77", "r3"}))["error"], "no such item");
    EXPECT_EQ(Coins(player), 1000);
}

// The sheet's pack "pp_coins_3" costs 2,000 coins and gives two of item 1 and one of item 2. The client sends the
// player and the pack, and each call is a purchase of its own.
TEST_F(StorePurchase, APowerUpPackIsPaidForAtEachCallAtTheSheetsPriceWhileTheBalanceCoversIt) {
    running->WithWorld([&](World& world) {
        PlayerRecord record(world, player);
        record.SetNumber("coins", 5000);
        record.SetDocument("powerUps", MakeObject({{"powerItem1", "4"}}));
        record.Save();
    });
    const Json::Value bought = Result(kBuyPack, Params({player, "pp_coins_3"}));
    EXPECT_EQ(bought["status"], "success");
    EXPECT_EQ(bought["powerUps_"]["powerItem1"], "6");
    EXPECT_EQ(bought["powerUps_"]["powerItem2"], "1");
    EXPECT_EQ(Coins(player), 3000);
    const Json::Value again = Result(kBuyPack, Params({player, "pp_coins_3"}));
    EXPECT_EQ(again["powerUps_"]["powerItem1"], "8");
    EXPECT_EQ(again["powerUps_"]["powerItem2"], "2");
    EXPECT_EQ(Coins(player), 1000);

    const struct {
        const char* name;
        Json::Value params;
    } kRows[] = {
        {"a store pack", Params({player, "pp_credit_12"})},
        {"no such pack", Params({player, "pp_coins_99"})},
        {"more than the balance", Params({player, "pp_coins_3"})},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Result(kBuyPack, row.params)["status"], "failed");
    }
    for (const Json::Value& params : {Params({player}), Params({"never-issued", "pp_coins_3"})})
        EXPECT_TRUE(Call(kBuyPack, params).isMember("error")) << params.toStyledString();
    EXPECT_EQ(Coins(player), 1000);
}

} // namespace
