#include "server/Contests.h"
#include "server/Digests.h"
#include "server/Identities.h"
#include "server/PlayerRecord.h"
#include "server/SocialNetwork.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

#include <functional>

using namespace server;
using test::Params;

namespace {

constexpr std::int64_t kTwoDays = 2 * 24 * 60 * 60;
constexpr char kUnissued[] = "00000000000000000000000000000000";

/// Each method of the server that moves a player's coins, called as the client calls it: once, then twice again as a
/// client retrying after lost replies, around calls that are forged, stale or of the wrong shape.
class CoinMethods : public test::ServerTest {
protected:
    struct Row {
        std::string method;
        /// Gives the new player what the call pays for or is paid from. May be empty.
        std::function<void(CoinMethods&)> prepare;
        std::function<Json::Value(CoinMethods&)> genuine;
        /// Calls that must book nothing, before the genuine one and after it.
        std::function<std::vector<Json::Value>(CoinMethods&)> forged;
        /// What the genuine call moves the balance by.
        std::int64_t coins;
        /// Whether each repeat is answered as the first call was. Only calls that carry a signature, a time or an
        /// order id can be told from a new call of the same kind; the others pay once per period or per record.
        bool answeredAlike = true;
    };

    static std::vector<Row> Rows();

    void SetCoins(std::int64_t coins) {
        running->WithWorld([&](World& world) {
            PlayerRecord record(world, player);
            record.SetNumber("coins", coins);
            record.Save();
        });
    }

    /// The signed parameter as it came, and forged: its digest damaged, its time stale, far ahead or none, and each of
    /// the payloads of the wrong shape signed well.
    std::vector<Json::Value> SignedForgeries(const Json::Value& payload, std::initializer_list<Json::Value> shapes) {
        std::string damaged = Sign(payload);
        damaged.back() = damaged.back() == '0' ? '1' : '0';
        std::vector<Json::Value> forged = {damaged, Sign(payload, Now() - kTwoDays), Sign(payload, Now() + kTwoDays),
                                           Sign(payload, 0), WriteJson(payload)};
        for (const Json::Value& shape : shapes) forged.push_back(Sign(shape));
        return forged;
    }

    /// SPIN AGAIN's purchase of the daily bonus's pack, as the client has it validated.
    static Json::Value BoughtSpinOrder(const std::string& token) {
        Json::Value order = StoreOrder(token, "com.sunnycove.casino.coin_pack_2");
        order["source"] = "DailyBonusScreen";
        return order;
    }

    /// As the store reports a purchase, signed by the store unless `signature` is given.
    static Json::Value StoreOrder(const std::string& token, const std::string& product,
                                  std::optional<std::string> signature = {}) {
        const std::string receipt =
            WriteJson(MakeObject({{"orderId", "GPA.1"}, {"productId", product}, {"purchaseToken", token}}));
        return MakeObject({{"platform", "android"},
                           {"productId", product},
                           {"orderId", "GPA.1"},
                           {"token", token},
                           {"receipt", receipt},
                           {"signature", signature.value_or(StoreSignature(receipt))}});
    }

    /// A wheel of one wedge of 1000 coins, doubled by the level; 300 for the first day, 100 a friend, and three friends
    /// known to the network.
    void PrepareDailyWheel() {
        running->WithWorld([&](World& world) {
            Json::Value& sheets = world.data.Sheets();
            sheets["dailyBonusSpinWheel"] = Params({MakeObject({{"type", 0}, {"payout", 1000}})});
            sheets["dailyBonusLevelMultiplier"] = Params({MakeObject({{"multiplier", 2}})});
            sheets["RetentionBonusData"] = Params({MakeObject({{"coins", 300}})});
            sheets["FriendsRewardData"] = Params({MakeObject({{"friendsCap", 5}, {"perFriendRwrd", 100}})});
            sheets["vipData"] = Params({MakeObject({{"bonusMultiplier", 1}})});
            world.store.Put(kLogins, "facebook:" + player, MakeObject({{"blob_id", player}}));
            for (const char* other : {"f1", "f2", "f3"})
                social::Befriend(world, {player, "Ann"}, {std::string(other) + player, "Bo"});
        });
    }

    /// The week's meter filled, as the game saves it once the points reach the target.
    void ReachWeeklyPrize() {
        Call("TimeEventData.getEvents", Params({"dailyChallenge", player, "android", "1.0"}));
        running->WithWorld([&](World& world) {
            PlayerRecord record(world, player);
            Json::Value details = record.Document("dailyChallengeDetails");
            details["megaChallenge"] = MakeObject({{"status", "1"}, {"currentPoints", "300"}});
            record.SetDocument("dailyChallengeDetails", details);
            record.Save();
        });
    }

    /// A collect of the daily bonus's wedge, with the friends that the screen counts.
    Json::Value DailyCollect(const std::string& wedge, const std::string& friends) const {
        return Params(
            {player, "android", "1.0", "true", wedge, "0", friends, Md5(wedge + "|0|" + friends + "|" + Secret())});
    }

    /// The mall's order of its 50,000 coins, named for the player unless another is given.
    Json::Value MallOrder(const Json::Value& price, const std::string& user = {}) const {
        return MakeObject({{"userId", user.empty() ? player : user},
                           {"productId", "coins_50k"},
                           {"price", price},
                           {"sessionId", "s1"}});
    }

    Json::Value HourlyCollect(const std::string& claim) const {
        return Params({player, "android", "1.0", "true", claim, Md5(claim + "|" + Secret()), "0"});
    }

    /// A bingo buy-in as the room's page sends it to its game server, signed as the pages sign; `salt` forges it.
    std::string BuyIn(const Json::Value& number, const Json::Value& cost, const std::string& user = {},
                      std::string salt = {}) const {
        if (salt.empty()) running->WithWorld([&](World& world) { salt = world.Setting("webMessageSalt"); });
        const std::string key = user.empty() ? player : user;
        const std::string text = WriteJson(MakeObject({{"userID", key},
                                                       {"machineName", "BINGO"},
                                                       {"room", "B_BoardwalkBingo"},
                                                       {"buyIn", number},
                                                       {"cost", cost}}));
        const std::string digest = Md5("BINGO|" + text + "|" + key + salt);
        return text.substr(0, text.size() - 1) + R"(,"hashValue":")" + digest + R"("})";
    }

    /// A request of an in-house page to its game server, signed as the pages sign; `salt` forges it.
    std::string PageSigned(Json::Value body, const std::string& machine, std::string salt = {}) const {
        if (salt.empty()) running->WithWorld([&](World& world) { salt = world.Setting("webMessageSalt"); });
        body["userID"] = player;
        body["machineName"] = machine;
        const std::string text = WriteJson(body);
        const std::string digest = Md5(machine + "|" + text + "|" + player + salt);
        return text.substr(0, text.size() - 1) + R"(,"hashValue":")" + digest + R"("})";
    }

    /// A round of Keno Cove kept by its page, to be booked by the game server.
    std::string KeptRound(const Json::Value& wager, const Json::Value& win, std::string salt = {}) const {
        Json::Value reels(Json::arrayValue);
        for (int face : {1, 1, 3}) reels.append(face);
        return PageSigned(
            MakeObject({{"round", "r1"}, {"wager", wager}, {"win", win}, {"reels", reels}, {"book", true}}),
            "K_KenoCove", std::move(salt));
    }

    /// A row's call: a JSON-RPC call, or, for a route of a page's game server, the body posted there, whose answer
    /// stands as the result or the error of a call.
    Json::Value Send(const Row& row, const Json::Value& params) const {
        if (!row.method.starts_with('/')) return Call(row.method, params);
        const std::string body = Post(row.method, params.asString(), "Content-Type: application/json");
        const std::optional<Json::Value> answer = ParseJson(body);
        return MakeObject({{answer && answer->isObject() && !answer->isMember("error") ? "result" : "error", body}});
    }

    void Check(const Row& row) {
        SCOPED_TRACE(row.method);
        player = NewPlayer();
        if (row.prepare) row.prepare(*this);
        const std::int64_t before = Coins(player);
        for (const Json::Value& params : row.forged(*this)) {
            Send(row, params);
            EXPECT_EQ(Coins(player), before) << "forged: " << WriteJson(params);
        }

        const Json::Value params = row.genuine(*this);
        const Json::Value first = Send(row, params);
        ASSERT_TRUE(first.isMember("result")) << WriteJson(first);
        EXPECT_EQ(Coins(player), before + row.coins);
        // The store's validations tell each repeat that it was applied before.
        Json::Value answer = ParseJson(first["result"].asString()).value_or(Json::Value());
        if (row.method.starts_with("InappPurchaseV2.")) answer["data"]["alreadyApplied"] = true;
        const auto expectAnsweredAlike = [&](const std::string& when) {
            const Json::Value again = Send(row, params);
            if (row.answeredAlike)
                EXPECT_EQ(again["result"].asString(), WriteJson(answer)) << when << ": " << WriteJson(again);
            EXPECT_EQ(Coins(player), before + row.coins) << when;
        };
        expectAnsweredAlike("the first repeat");
        expectAnsweredAlike("the second repeat");
        Restart();
        expectAnsweredAlike("a repeat after a restart of the server");

        for (const Json::Value& forgery : row.forged(*this)) {
            Send(row, forgery);
            EXPECT_EQ(Coins(player), before + row.coins) << "forged after the booking: " << WriteJson(forgery);
        }
    }

    std::string player;
    /// What a row's preparation made for its calls: a gift's id, a prize's key.
    std::string made;
};

std::vector<CoinMethods::Row> CoinMethods::Rows() {
    using Self = CoinMethods;
    const auto delta = [](const Json::Value& coins) {
        return MakeObject({{"coins", MakeObject({{"Value", MakeObject({{"N", coins}})}})}, {"sessionId", "s1"}});
    };
    return {
        {.method = "User.setOffsetDataWithHashing",
         .genuine =
             [=](Self& self) {
                 return Params({self.player, self.Sign(delta("1000"))});
             },
         .forged =
             [=](Self& self) {
                 std::vector<Json::Value> forged;
                 for (const Json::Value& signedDelta :
                      self.SignedForgeries(delta("1000"), {delta("abc"), delta("-99999999"), Json::arrayValue})) {
                     forged.push_back(Params({self.player, signedDelta}));
                 }
                 forged.push_back(Params({kUnissued, self.Sign(delta("1000"))}));
                 return forged;
             },
         .coins = 1000},
        {.method = "User.saveBingoRewardsV1",
         .genuine =
             [](Self& self) {
                 return Params({self.player, self.Sign(MakeObject({{"coinsOffset", 100}, {"roomId", "r1"}}))});
             },
         .forged =
             [](Self& self) {
                 std::vector<Json::Value> forged;
                 for (const Json::Value& rewards : self.SignedForgeries(
                          MakeObject({{"coinsOffset", 100}, {"roomId", "r1"}}),
                          {MakeObject({{"coinsOffset", "-100"}}), MakeObject({{"coinsOffset", "1e9"}}), 7})) {
                     forged.push_back(Params({self.player, rewards}));
                 }
                 return forged;
             },
         .coins = 100},
        {.method = "User.saveSpinWheelRewards",
         .genuine =
             [](Self& self) {
                 return Params({self.player, self.Sign(MakeObject({{"coinsOffset", "250"}}))});
             },
         .forged =
             [](Self& self) {
                 std::vector<Json::Value> forged;
                 for (const Json::Value& rewards :
                      self.SignedForgeries(MakeObject({{"coinsOffset", "250"}}),
                                           {MakeObject({{"coinsOffset", "2.5"}}),
                                            MakeObject({{"coinsOffset", "-99999999"}}), "wheel"})) {
                     forged.push_back(Params({self.player, rewards}));
                 }
                 return forged;
             },
         .coins = 250},
        {.method = "User.refreshAristocratData",
         .prepare =
             [](Self& self) {
                 self.running->WithWorld([](World& world) {
                     world.data.File("providerRounds") = Params({MakeObject({{"bet", 500}, {"win", 1500}})});
                 });
             },
         .genuine =
             [](Self& self) {
                 return Params({self.player, self.Sign(MakeObject())});
             },
         .forged =
             [](Self& self) {
                 std::vector<Json::Value> forged;
                 for (const Json::Value& sinks : self.SignedForgeries(MakeObject(), {"sinks", Json::arrayValue})) {
                     forged.push_back(Params({self.player, sinks}));
                 }
                 return forged;
             },
         .coins = 1000},
        {.method = "InGamePurchase.updateReward",
         .prepare =
             [](Self& self) {
                 self.running->WithWorld([](World& world) {
                     world.data.Sheets()["freeCoinsConfig"].append(
                         MakeObject({{"type", "offerwall"}, {"rewardValue", 300}}));
                 });
             },
         .genuine =
             [](Self& self) {
                 return Params({self.player, "offerwall"});
             },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             return {Params({self.player, "nothing"}), Params({self.player, MakeObject()}),
                     Params({kUnissued, "offerwall"}), Params({self.player})};
         },
         .coins = 300},
        {.method = "InGamePurchase.updatePowerUpsV1",
         .prepare = [](Self& self) { self.SetCoins(3000); },
         .genuine =
             [](Self& self) {
                 return Params({self.player, "GI_01", "r1"});
             },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             return {Params({self.player, "GI_77", "r2"}), Params({self.player, MakeObject(), "r3"}),
                     Params({kUnissued, "GI_01", "r4"}), Params({self.player, "GI_01"})};
         },
         .coins = -2000},
        // Each call buys a pack, as the client sends each purchase once; the 3,000 coins pay for one of 2,000, and
        // every repeat is refused for the coins it lacks.
        {.method = "InGamePurchase.updatePowerUps",
         .prepare = [](Self& self) { self.SetCoins(3000); },
         .genuine =
             [](Self& self) {
                 return Params({self.player, "pp_coins_3"});
             },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             return {Params({self.player, "pp_none"}), Params({self.player, "pp_credit_12"}),
                     Params({self.player, Json::arrayValue}), Params({kUnissued, "pp_coins_3"})};
         },
         .coins = -2000,
         .answeredAlike = false},
        {.method = "InappPurchaseV2.validate",
         .genuine =
             [](Self& self) {
                 return Params({self.player, StoreOrder("t1", "com.sunnycove.casino.coin_pack_2")});
             },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             const std::string product = "com.sunnycove.casino.coin_pack_2";
             Json::Value otherProduct = StoreOrder("t2", product);
             otherProduct["productId"] = "com.sunnycove.casino.coin_pack_9";
             return {Params({self.player, StoreOrder("t1", product, "forged")}),
                     Params({self.player, StoreOrder("t1", "com.sunnycove.casino.nothing")}),
                     Params({self.player, otherProduct}), Params({self.player, "t1"}),
                     Params({kUnissued, StoreOrder("t1", product)})};
         },
         .coins = 60000},
        // The same payment, reported first as a pack and then as a sale's, is one payment. The first purchase's 200
        // status points make the player Blue, whose share adds 5% to the next pack.
        {.method = "InappPurchaseV2.validateSale",
         .prepare =
             [](Self& self) {
                 self.Call("InappPurchaseV2.validate",
                           Params({self.player, StoreOrder("s1", "com.sunnycove.casino.coin_pack_2")}));
             },
         .genuine =
             [](Self& self) {
                 return Params({self.player, StoreOrder("t3", "com.sunnycove.casino.coin_pack_2")});
             },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             return {Params({self.player, StoreOrder("s1", "com.sunnycove.casino.coin_pack_2")}),
                     Params({self.player, StoreOrder("t3", "com.sunnycove.casino.coin_pack_2", "forged")}),
                     Params({self.player, 5})};
         },
         .coins = 63000},
        {.method = "Gifting.collectGifts",
         .prepare =
             [](Self& self) {
                 const std::string data =
                     WriteJson(MakeObject({{"action_type", "send"},
                                           {"gift_type", WriteJson(MakeObject({{"type", "coins"}, {"value", "100"}}))},
                                           {"request_time", Json::Int64{self.Now()}}}));
                 self.running->WithWorld([&](World& world) {
                     self.made = social::SendAppRequests(world, "7", {"1"}, "A gift", data)[0];
                     world.store.Put(kLogins, "facebook:1", MakeObject({{"blob_id", self.player}}));
                 });
             },
         .genuine =
             [](Self& self) {
                 return Params({self.player, MakeObject({{"coins", 100}, {"requestIds", Params({self.made})}})});
             },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             return {Params({self.player, MakeObject({{"coins", 100}, {"requestIds", Json::arrayValue}})}),
                     Params({self.player, MakeObject({{"coins", 100}, {"requestIds", Params({5})}})}),
                     Params({self.player, MakeObject({{"coins", "abc"}, {"requestIds", Params({self.made})}})}),
                     Params({self.player, "gifts"}),
                     Params({kUnissued, MakeObject({{"coins", 100}, {"requestIds", Params({self.made})}})})};
         },
         .coins = 100},
        {.method = "User.collectSubscriptionSale",
         .prepare =
             [](Self& self) {
                 self.Call("InappPurchaseV2.validate",
                           Params({self.player, StoreOrder("sub1", "com.sunnycove.casino.subscription_gold")}));
             },
         .genuine =
             [](Self& self) {
                 return Params({self.player, "gold", "1", "android", "1.0"});
             },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             return {Params({self.player, "silver", "1", "android", "1.0"}),
                     Params({self.player, "gold", "2", "android", "1.0"}),
                     Params({self.player, "gold", "-1", "android", "1.0"}),
                     Params({self.player, "gold", MakeObject(), "android", "1.0"}),
                     Params({kUnissued, "gold", "1", "android", "1.0"})};
         },
         .coins = 1000000},
        {.method = "Subscription.getCollectedDates",
         .prepare =
             [](Self& self) {
                 self.Call("InappPurchaseV2.validate",
                           Params({self.player, StoreOrder("sub2", "com.sunnycove.casino.subscription_gold")}));
                 self.made = self.Result("Subscription.getCollectedDates",
                                         Params({self.player, "android", "1.0"}))["CurrentDate"]
                                 .asString();
             },
         .genuine =
             [](Self& self) {
                 return Params({self.player, "android", "1.0", self.made});
             },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             return {Params({self.player, "android", "1.0", "1999-01-01"}),
                     Params({self.player, "android", "1.0", Json::arrayValue}),
                     Params({kUnissued, "android", "1.0", self.made})};
         },
         .coins = 1000000},
        {.method = "RewardsManager.claimReward",
         .prepare =
             [](Self& self) {
                 self.made = "weekly_1";
                 self.running->WithWorld([&](World& world) {
                     HoldPrize(world, self.player,
                               Prize{.keyId = self.made, .popup = "LeaderboardWeeklyReward", .coins = 5000});
                 });
             },
         .genuine =
             [](Self& self) {
                 return Params({self.player, "android", "1.0", self.made});
             },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             return {Params({self.player, "android", "1.0", "weekly_2"}),
                     Params({self.player, "android", "1.0", MakeObject()}),
                     Params({kUnissued, "android", "1.0", self.made})};
         },
         .coins = 5000},
        {.method = "User.getHourlyBonusStatus",
         .genuine = [](Self& self) { return self.HourlyCollect("5000"); },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             Json::Value wrongDigest = self.HourlyCollect("5000");
             wrongDigest[5] = Md5("5000|not the secret");
             return {wrongDigest, self.HourlyCollect("abc"), Params({self.player, "android", "1.0", "true"})};
         },
         .coins = 5000,
         .answeredAlike = false},
        {.method = "User.collectWelcomeBonusV1",
         .prepare =
             [](Self& self) {
                 self.running->WithWorld([&](World& world) {
                     self.made = world.data.Sheet("welcomeBonus")[0]["primaryCurrency"].asString();
                 });
             },
         .genuine =
             [](Self& self) {
                 return Params({self.player, MakeObject({{"primary", self.made}})});
             },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             return {Params({self.player, MakeObject({{"primary", "5000000000"}})}),
                     Params({self.player, MakeObject({{"primary", "abc"}})}), Params({self.player, "welcome"}),
                     Params({kUnissued, MakeObject({{"primary", self.made}})})};
         },
         .coins = 100000},
        // The older welcome bonus names its amount alone, which must be one that the incentives offer.
        {.method = "User.collectWelcomeBonus",
         .prepare =
             [](Self& self) {
                 self.running->WithWorld(
                     [&](World& world) { self.made = world.data.Sheet("incentives")[0]["amount"].asString(); });
             },
         .genuine =
             [](Self& self) {
                 return Params({self.player, self.made});
             },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             return {Params({self.player, "5000000000"}), Params({self.player, "abc"}),
                     Params({self.player, MakeObject()}), Params({kUnissued, self.made})};
         },
         .coins = 100000},
        {.method = "User.addReimbursement",
         .prepare =
             [](Self& self) {
                 self.running->WithWorld([&](World& world) {
                     PlayerRecord record(world, self.player);
                     record.SetNumber("reimbursement", 700);
                     record.Save();
                 });
             },
         .genuine = [](Self& self) { return Params({self.player}); },
         .forged = [](Self&) -> std::vector<Json::Value> { return {Params({kUnissued})}; },
         .coins = 700,
         .answeredAlike = false},
        {.method = "User.getDailyBonusStatusV2",
         .prepare = [](Self& self) { self.PrepareDailyWheel(); },
         .genuine = [](Self& self) { return self.DailyCollect("0", "3"); },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             Json::Value wrongDigest = self.DailyCollect("0", "3");
             wrongDigest[7] = Md5("0|0|3|not the secret");
             Json::Value status = self.DailyCollect("0", "3");
             status[3] = "false";
             status[7] = Md5("0|0|3|" + self.Secret());
             return {wrongDigest, self.DailyCollect("1", "3"), status, self.DailyCollect("0", "abc"),
                     Params({self.player, "android", "1.0", "true"})};
         },
         // The wheel's 1000 by the level's 2, the first day's 300, and 100 for each of three friends.
         .coins = 2600,
         .answeredAlike = false},
        // The spin bought after the day's collect pays its wedge alone, once, and only for the daily bonus's pack.
        {.method = "User.getDailyBonusStatusV2",
         .prepare =
             [](Self& self) {
                 self.PrepareDailyWheel();
                 self.Call("User.getDailyBonusStatusV2", self.DailyCollect("0", "1"));
                 // Another pack earns no spin, nor the bonus's own bought in the store; the bonus's own bought by
                 // SPIN AGAIN does, once however often its token is validated.
                 self.Call("InappPurchaseV2.validate",
                           Params({self.player, StoreOrder("b0", "com.sunnycove.casino.coin_pack_1")}));
                 self.Call("InappPurchaseV2.validate",
                           Params({self.player, StoreOrder("b00", "com.sunnycove.casino.coin_pack_2")}));
                 for (int repeat = 0; repeat < 2; ++repeat)
                     self.Call("InappPurchaseV2.validate", Params({self.player, BoughtSpinOrder("b1")}));
             },
         .genuine = [](Self& self) { return self.DailyCollect("0", "3"); },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             Json::Value wrongDigest = self.DailyCollect("0", "3");
             wrongDigest[7] = Md5("0|0|3|not the secret");
             return {wrongDigest, self.DailyCollect("1", "3"), Params({self.player, "android", "1.0", "true"})};
         },
         // The wheel's 1000 by the level's 2: no friends, no day's bonus.
         .coins = 2000,
         .answeredAlike = false},
        // A spin bought before the day's collect stops on the day's wedge; once the day is paid, a report of that wedge
        // pays the spin, once.
        {.method = "User.getDailyBonusStatusV2",
         .prepare =
             [](Self& self) {
                 self.PrepareDailyWheel();
                 self.Call("InappPurchaseV2.validate", Params({self.player, BoughtSpinOrder("b2")}));
                 self.Call("User.getDailyBonusStatusV2", self.DailyCollect("0", "1"));
             },
         .genuine = [](Self& self) { return self.DailyCollect("0", "3"); },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             Json::Value wrongDigest = self.DailyCollect("0", "3");
             wrongDigest[7] = Md5("0|0|3|not the secret");
             return {wrongDigest, Params({self.player, "android", "1.0", "true"})};
         },
         // The wheel's 1000 by the level's 2.
         .coins = 2000,
         .answeredAlike = false},
        // A level-up's points raise the VIP tier after the day's status was read, and the client is told the new tier
        // before its screen opens: the collect pays the share of the tier told, as the screen shows it.
        {.method = "User.getDailyBonusStatusV2",
         .prepare =
             [](Self& self) {
                 self.PrepareDailyWheel();
                 self.running->WithWorld([](World& world) {
                     world.data.Sheets()["vipData"] =
                         Params({MakeObject({{"tier", 0},
                                             {"pointsRequired", 0},
                                             {"statusPointsForLevelUp", 100},
                                             {"bonusMultiplier", 1}}),
                                 MakeObject({{"tier", 1}, {"pointsRequired", 100}, {"bonusMultiplier", 3}})});
                 });
                 Json::Value status = self.DailyCollect("0", "3");
                 status[3] = "false";
                 self.Call("User.getDailyBonusStatusV2", status);
                 const Json::Value jump =
                     MakeObject({{"levelJump", MakeObject({{"Value", MakeObject({{"N", "1"}})}})}});
                 self.Call("User.setVIPLevelUpStatusPoints", Params({self.player, self.Sign(jump)}));
                 self.Call("Vip.getStatus", Params({self.player}));
             },
         .genuine = [](Self& self) { return self.DailyCollect("0", "3"); },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             Json::Value wrongDigest = self.DailyCollect("0", "3");
             wrongDigest[7] = Md5("0|0|3|not the secret");
             return {wrongDigest, self.DailyCollect("1", "3"), Params({self.player, "android", "1.0", "true"})};
         },
         // The wheel's 1000 by the level's 2 and by the second tier's 3, the first day's 300, and 300 for three
         // friends.
         .coins = 6600,
         .answeredAlike = false},
        // The week's prize doubles the wheel of the next daily bonus, once.
        {.method = "User.getDailyBonusStatusV2",
         .prepare =
             [](Self& self) {
                 self.PrepareDailyWheel();
                 self.ReachWeeklyPrize();
             },
         .genuine = [](Self& self) { return self.DailyCollect("0", "3"); },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             Json::Value wrongDigest = self.DailyCollect("0", "3");
             wrongDigest[7] = Md5("0|0|3|not the secret");
             return {wrongDigest, self.DailyCollect("1", "3"), Params({self.player, "android", "1.0", "true"})};
         },
         // The wheel's 1000 by the level's 2 and by the prize's 2, the first day's 300, and 300 for three friends.
         .coins = 4600,
         .answeredAlike = false},
        {.method = "Loyaltymall.createOrder",
         .prepare =
             [](Self& self) {
                 self.Call("User.setRewardPoints", Params({self.player, 1200}));
             },
         .genuine =
             [](Self& self) {
                 return Params({self.player, self.Sign(self.MallOrder("500")), "android", "1.0"});
             },
         .forged =
             [](Self& self) {
                 std::vector<Json::Value> forged;
                 for (const Json::Value& order : self.SignedForgeries(
                          self.MallOrder("500"), {self.MallOrder("5"), self.MallOrder("500", "someone_else"),
                                                  self.MallOrder("-500"), Json::arrayValue})) {
                     forged.push_back(Params({self.player, order, "android", "1.0"}));
                 }
                 forged.push_back(Params({kUnissued, self.Sign(self.MallOrder("500", kUnissued)), "android", "1.0"}));
                 return forged;
             },
         .coins = 50'000},
        // The bingo room's game server takes the cards of each buy-in once, in turn, from a balance that pays them.
        {.method = "/bingo/buyin",
         .prepare = [](Self& self) { self.SetCoins(3000); },
         .genuine = [](Self& self) -> Json::Value { return self.BuyIn(1, 1000); },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             std::string reordered = self.BuyIn(1, 1000);
             reordered.replace(reordered.find(R"("cost":1000)"), 11, R"("cost":2000)");
             return {self.BuyIn(1, 1000, {}, "not the salt"),
                     reordered,
                     self.BuyIn(1, 1000, kUnissued),
                     self.BuyIn(3, 1000),
                     self.BuyIn(1, -1000),
                     self.BuyIn(1, 0),
                     self.BuyIn(1, "1e3"),
                     self.BuyIn(1, 2.5),
                     self.BuyIn(1, 5000),
                     self.BuyIn(-1, 1000),
                     R"({"userID":"x","machineName":"BINGO","buyIn":1,"cost":1000})"};
         },
         .coins = -1000},
        // An in-house page's round takes its stake and pays its win as it is kept, once, from a balance that pays it.
        {.method = "/rounds/keep",
         .prepare = [](Self& self) { self.SetCoins(3000); },
         .genuine = [](Self& self) -> Json::Value { return self.KeptRound(1000, 2500); },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             return {self.KeptRound(1000, 2500, "not the salt"),
                     self.KeptRound(0, 2500),
                     self.KeptRound(1000, -1),
                     self.KeptRound(2.5, 0),
                     self.KeptRound("1e3", 0),
                     self.KeptRound(5000, 0),
                     R"({"userID":"x","machineName":"K_KenoCove","round":"r1","wager":1000,"win":2500,"book":true})"};
         },
         .coins = 1500},
        // A round whose keeping the page never heard of is withdrawn by name, giving back what it booked, once.
        {.method = "/rounds/take",
         .prepare =
             [](Self& self) {
                 self.SetCoins(3000);
                 self.Post("/rounds/keep", self.KeptRound(1000, 200), "Content-Type: application/json");
             },
         .genuine = [](Self& self) -> Json::Value {
             return self.PageSigned(MakeObject({{"claim", "c1"}, {"round", "r1"}, {"withdraw", true}}), "K_KenoCove");
         },
         .forged = [](Self& self) -> std::vector<Json::Value> {
             const auto withdraw = [&](const char* round, std::string salt = {}) {
                 return self.PageSigned(MakeObject({{"claim", "c2"}, {"round", round}, {"withdraw", true}}),
                                        "K_KenoCove", std::move(salt));
             };
             return {withdraw("r1", "not the salt"), withdraw(""), withdraw("r9"),
                     self.PageSigned(MakeObject({{"claim", "c3"}, {"round", "r1"}, {"withdraw", true}}), "BINGO"),
                     R"({"userID":"x","machineName":"K_KenoCove","claim":"c2","round":"r1","withdraw":true})"};
         },
         .coins = 800},
    };
}

TEST_F(CoinMethods, EachBooksOnceWhateverIsRepeatedLostOrForged) {
    for (const Row& row : Rows()) Check(row);
}

} // namespace
