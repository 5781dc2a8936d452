/*
 * Sends the server claims that differ from what it knows, and checks through balances, scores and
 * replies that its own knowledge wins. The fixture stops the clock and makes two players, ann and
 * bo; its helpers build requests with valid signatures and hashes, so that a refusal or a lower
 * payment comes from the claim itself. Each entry of kRows is a named check that runs as its own
 * parameterized test on a new fixture, so the checks share no state and their order is free. Where
 * a check needs facts that no call supplies, it writes sheets, records or logins straight into the
 * world first.
 */
#include "server/Digests.h"
#include "server/Identities.h"
#include "server/PlayerRecord.h"
#include "server/SocialNetwork.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;

namespace {

/// Sunday, 27 December 2026, an hour after midnight UTC: the week's sweepstakes and leaderboard are open.
constexpr std::int64_t kSundayMorning = 1'798'329'600 + 3600;
constexpr char kProduct[] = "com.sunnycove.casino.";

/// Each amount that the server decides, asked for by a caller who states another: the server pays from what it knows
/// itself (its sheets, its social network, its own record of the player, the logins and cards it has linked), and
/// refuses what no honest client sends.
class ServerFacts : public test::ServerTest {
public:
    struct Row {
        // Also becomes the last part of the test's name, so it must be unique and hold only
        // letters, digits and underscores, as GoogleTest demands of parameter names.
        const char* name;
        // A plain function pointer, so a row's lambda can capture nothing and reaches everything
        // through the fixture it is given. That is why the members it uses have to be public.
        void (*check)(ServerFacts&);

        // GoogleTest finds this by argument-dependent lookup when it prints a parameter; without
        // it, a failure would show the raw bytes of two pointers.
        friend void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
    };

    // The rows call the server as the fixture does.
    using ServerTest::Call;
    using ServerTest::Coins;
    using ServerTest::NewPlayer;
    using ServerTest::Now;
    using ServerTest::Result;
    using ServerTest::running;
    using ServerTest::Secret;
    using ServerTest::Sign;

    ServerFacts() {
        // The source returns the same second at every call, so no day or week can end in the
        // middle of a check.
        running->SetClockSource([] { return kSundayMorning; });
        ann = NewPlayer();
        bo = NewPlayer();
    }

    // Loads the record, lets the change alter it and saves it, all within one WithWorld call. It
    // bypasses the server's calls, so a check can set XP or power-ups without earning them.
    template <typename Change>
    void WithRecord(const std::string& player, Change change) {
        running->WithWorld([&](World& world) {
            PlayerRecord record(world, player);
            change(record);
            record.Save();
        });
    }

    void Link(const std::string& player, const std::string& login) {
        running->WithWorld([&](World& world) { world.store.Put(kLogins, login, MakeObject({{"blob_id", player}})); });
    }

    /// As the store reports a purchase of the product, with the sale data that the client adds.
    static Json::Value StoreOrder(const std::string& token, const std::string& product, const Json::Value& saleData) {
        // The signature covers this exact text, so the receipt is serialised once and the same
        // string is signed and sent. The sale data stays outside it, which is how a valid receipt
        // can come with the offer of another pack.
        const std::string receipt =
            WriteJson(MakeObject({{"orderId", "GPA." + token}, {"productId", product}, {"purchaseToken", token}}));
        return MakeObject({{"platform", "android"},
                           {"productId", product},
                           {"orderId", "GPA." + token},
                           {"token", token},
                           {"receipt", receipt},
                           {"signature", StoreSignature(receipt)},
                           {"saleData", WriteJson(saleData)}});
    }

    // The hash covers the friend count as claimed: for "50" it is the Md5 of "0|0|50|" followed by
    // the secret. An exaggerated count therefore still carries a matching hash, and only the
    // payment shows what the server made of it.
    Json::Value DailyCollect(const std::string& player, const std::string& friends) const {
        return Params({player, "android", "1.0", "true", "0", "0", friends, Md5("0|0|" + friends + "|" + Secret())});
    }

    // The bucket is the caller's claim, and it is signed along with the rest. The board check
    // passes wrong ones on purpose.
    Json::Value BoardPost(const std::string& player, const std::string& bucket, const std::string& win) const {
        const Json::Value post = MakeObject({{"userId", player},
                                             {"firstName", "Ann"},
                                             {"fbid", ""},
                                             {"avatarId", ""},
                                             {"coins", win},
                                             {"levelBucket", bucket}});
        return Params({Sign(post), "weekly", "android", "1.0", "HIGHEST_WIN"});
    }

    /// The player's score on this week's board of the bucket.
    std::string Score(const std::string& player, const std::string& bucket) const {
        // Where the player has no post, this reads "0", which the board check uses to show that a
        // post did not land in a bucket.
        return Result("Leaderboard.getUserLeaderBoard",
                      Params({player, MakeObject({{"weekly", bucket}})}))["currentUserData"]["weekly"]["coins"]
            .asString();
    }

    Json::Value Collect(const std::string& player, const std::string& gift) const {
        return Call("Gifting.collectGifts",
                    Params({player, MakeObject({{"coins", 100}, {"requestIds", Params({gift})}})}));
    }

    // Hashes the fields in the order given, each followed by "|", and then the club's key: {"a",
    // "b"} gives Md5("a|b|" + key). The list must repeat the record's values in the order that the
    // method hashes them. The record does not say who is calling; the player goes to Result
    // separately.
    Json::Value Club(const std::string& method, const Json::Value& record, const std::vector<std::string>& fields,
                     const std::string& player) const {
        std::string key;
        running->WithWorld([&](World& world) { key = world.Setting("rewardsClubIntegrityKey"); });
        std::string text;
        for (const std::string& field : fields) text += field + "|";
        return Result(method, Params({record, Md5(text + key)}), player);
    }

    // The seed travels as a number but is hashed as its decimal text. Now() is read once for each,
    // and the two must agree for the hash to match.
    Json::Value JoinClub(const std::string& player, const std::string& first, const std::string& points) const {
        const std::string seed = std::to_string(Now());
        const Json::Value record = MakeObject({{"email", "ann@ex.io"},
                                               {"firstName", first},
                                               {"lastName", "Lee"},
                                               {"gender", "f"},
                                               {"tarnwickPoints", points},
                                               {"seed", Json::Int64{Now()}}});
        return Club("TarnwickRewardClub.setTarnwickRewards", record, {"ann@ex.io", first, "Lee", "f", points, seed},
                    player);
    }

    // Here the seed is sent as text, where JoinClub sends a number. The hash takes just three
    // fields, since the names and gender are not part of this record.
    Json::Value AddClubPoints(const std::string& player, const std::string& points) const {
        const std::string seed = std::to_string(Now());
        const Json::Value record = MakeObject({{"email", "ann@ex.io"}, {"tarnwickPoints", points}, {"seed", seed}});
        return Club("TarnwickRewardClub.updateTarnwickRewards", record, {"ann@ex.io", points, seed}, player);
    }

    Json::Value ClubMember(const std::string& player) const {
        return Result("TarnwickRewardClub.getTarnwickRewards", Params({"ann@ex.io"}), player);
    }

    /// A delta save of one balance, told apart from the others by its session.
    Json::Value Delta(const std::string& player, const std::string& name, const std::string& amount,
                      const std::string& session) const {
        const Json::Value delta =
            MakeObject({{name.c_str(), MakeObject({{"Value", MakeObject({{"N", amount}})}})}, {"sessionId", session}});
        return Call("User.setOffsetDataWithHashing", Params({player, Sign(delta)}));
    }

    std::int64_t RewardPoints(const std::string& player) const {
        return Result("User.getRewardPoints", Params({player}))["data"].asInt64();
    }

    // Turns a null result into the word "refused", so that a check compares one string whether the
    // entry was taken, found to be a duplicate or turned down.
    std::string SignUp(const std::string& player, const std::string& email) const {
        const Json::Value form = MakeObject({{"firstName", "Ann"}, {"lastName", "Lee"}, {"email", email}});
        const Json::Value reply =
            Result("User.getSweeptakesStatus", Params({player, Sign(form), "true", "android", "1.0"}));
        return reply.isNull() ? "refused" : reply["message"].asString();
    }

    std::string ann;
    std::string bo;
};

// The parameter interface is added here because Row is nested in ServerFacts and cannot be named
// in that class's own list of bases.
class ServerFactsRows : public ServerFacts, public testing::WithParamInterface<ServerFacts::Row> {};

const ServerFacts::Row kRows[] = {
    {"ASaleBooksItsOfferOnlyForTheProductThatTheOfferSells",
     [](ServerFacts& self) {
         const std::int64_t start = self.Coins(self.ann);
         // The $1.99 pack, named as the $19.99 pack's offer of 900,000 coins: its own row's 20,000.
         self.Call("InappPurchaseV2.validateSale",
                   Params({self.ann, ServerFacts::StoreOrder("t1", std::string(kProduct) + "coin_pack_1",
                                                             MakeObject({{"packId", "ooc_p3"}}))}));
         EXPECT_EQ(self.Coins(self.ann), start + 20'000);
         // Now the product bought and the offer named belong together, so the offer's 900,000
         // comes on top of the earlier 20,000. The new token makes this a separate order.
         self.Call("InappPurchaseV2.validateSale",
                   Params({self.ann, ServerFacts::StoreOrder("t2", std::string(kProduct) + "coin_pack_4",
                                                             MakeObject({{"packId", "ooc_p3"}}))}));
         EXPECT_EQ(self.Coins(self.ann), start + 920'000);
     }},
    {"TheDailyBonusPaysForNoMoreFriendsThanTheNetworkKnows",
     [](ServerFacts& self) {
         self.running->WithWorld([&](World& world) {
             // These sheets leave only the wheel and the friends to pay: one wedge of 1,000,
             // multipliers of 1 and no retention coins.
             Json::Value& sheets = world.data.Sheets();
             sheets["dailyBonusSpinWheel"] = Params({MakeObject({{"type", 0}, {"payout", 1000}})});
             sheets["dailyBonusLevelMultiplier"] = Params({MakeObject({{"multiplier", 1}})});
             sheets["RetentionBonusData"] = Params({MakeObject({{"coins", 0}})});
             // The cap equals the 50 friends claimed, so the cap is not what lowers the payment.
             // Had the claim been believed, the friends' share would be 50 * 500 = 25,000.
             sheets["FriendsRewardData"] = Params({MakeObject({{"friendsCap", 50}, {"perFriendRwrd", 500}})});
             sheets["vipData"] = Params({MakeObject({{"bonusMultiplier", 1}})});
             social::Befriend(world, {"a1", "Ann"}, {"f1", "Fay"});
             social::Befriend(world, {"a1", "Ann"}, {"f2", "Gus"});
         });
         // The login is what ties ann to the two friendships above. bo gets none and stands for a
         // player unknown to the network.
         self.Link(self.ann, "facebook:a1");
         const std::int64_t annStart = self.Coins(self.ann);
         const std::int64_t boStart = self.Coins(self.bo);
         self.Call("User.getDailyBonusStatusV2", self.DailyCollect(self.ann, "50"));
         self.Call("User.getDailyBonusStatusV2", self.DailyCollect(self.bo, "50"));
         EXPECT_EQ(self.Coins(self.ann), annStart + 1000 + 2 * 500);
         // The game counts one friend for a player whom the network knows nobody of.
         EXPECT_EQ(self.Coins(self.bo), boStart + 1000 + 500);
     }},
    {"ABoardPostGoesToTheBucketOfTheServersLevelAndStaysThereForTheWeek",
     [](ServerFacts& self) {
         // Level 1 is bucket 1, whatever the post says; level 30, which 472,860 XP reach, is bucket 2.
         self.Call("Leaderboard.setLeaderBoard", self.BoardPost(self.ann, "0", "5000"));
         // The post named bucket 0, so the score must show in bucket 1 and bucket 0 must stay
         // without one.
         EXPECT_EQ(self.Score(self.ann, "1"), "5000");
         EXPECT_EQ(self.Score(self.ann, "0"), "0");
         self.WithRecord(self.bo, [](PlayerRecord& record) { record.SetNumber("xp", 472'860); });
         self.Call("Leaderboard.setLeaderBoard", self.BoardPost(self.bo, "3", "7000"));
         EXPECT_EQ(self.Score(self.bo, "2"), "7000");
         // A level gained during the week, here 60, leaves the week's posts where the first went, as the client does.
         self.WithRecord(self.ann, [](PlayerRecord& record) { record.SetNumber("xp", 2'603'860); });
         // The post names bucket 3, yet the score must change where the first post went: 5000
         // becomes 9000 in bucket 1.
         self.Call("Leaderboard.setLeaderBoard", self.BoardPost(self.ann, "3", "9000"));
         EXPECT_EQ(self.Score(self.ann, "1"), "9000");
         EXPECT_EQ(self.Score(self.ann, "3"), "0");
     }},
    {"OnlyThePlayerAGiftWasSentToCollectsIt",
     [](ServerFacts& self) {
         // JSON within JSON: gift_type is serialised to a string first, so the outer object
         // carries it as quoted text.
         const std::string data = WriteJson(MakeObject(
             {{"action_type", "send"}, {"gift_type", WriteJson(MakeObject({{"type", "coins"}, {"value", "100"}}))}}));
         std::string gift;
         // There is one recipient, "1", so the first id returned is that of the gift.
         self.running->WithWorld(
             [&](World& world) { gift = social::SendAppRequests(world, "7", {"1"}, "A gift", data).front(); });
         self.Link(self.ann, "facebook:1");
         const std::int64_t annStart = self.Coins(self.ann);
         const std::int64_t boStart = self.Coins(self.bo);
         // bo tries first on purpose: if the refused attempt used the gift up, ann's collect after
         // it would pay nothing and the last check would fail.
         self.Collect(self.bo, gift);
         EXPECT_EQ(self.Coins(self.bo), boStart);
         self.Collect(self.ann, gift);
         EXPECT_EQ(self.Coins(self.ann), annStart + 100);
     }},
    {"TheRewardsForLinkingPayOnceTheServerHasLinkedALoginOrAClubCard",
     [](ServerFacts& self) {
         const std::int64_t start = self.Coins(self.ann);
         const auto reward = [&](const char* type) {
             return self.Call("InGamePurchase.updateReward", Params({self.ann, type, "android", "1.0"}));
         };
         // Nothing is linked yet, so both rewards are refused, which shows as a reply without a
         // result. The same two requests succeed further down, once there is something to pay for.
         EXPECT_FALSE(reward("EMAIL_RWRD").isMember("result"));
         EXPECT_FALSE(reward("CLUBG_RWRD").isMember("result"));
         EXPECT_EQ(self.Coins(self.ann), start);

         // Each pays what the game's offer shows: 25,000 for a login, 50,000 for a card.
         self.Link(self.ann, "email:ann@ex.io");
         EXPECT_TRUE(reward("EMAIL_RWRD").isMember("result"));
         EXPECT_EQ(self.Coins(self.ann), start + 25'000);
         // A card that the club does not know links nothing.
         self.Call("ClubG.validateUser",
                   Params({self.ann, "android", "1.0", MakeObject({{"playerId", "1"}, {"playerLastname", "X"}})}));
         EXPECT_FALSE(reward("CLUBG_RWRD").isMember("result"));
         const Json::Value card = MakeObject({{"playerId", "123456"}, {"playerLastname", "Smith"}});
         EXPECT_EQ(self.Result("ClubG.validateUser", Params({self.ann, "android", "1.0", card}))["status"], "200");
         EXPECT_TRUE(reward("CLUBG_RWRD").isMember("result"));
         // 25,000 for the login and 50,000 for the card; the attempts refused in between have
         // added nothing.
         EXPECT_EQ(self.Coins(self.ann), start + 75'000);
         // The card is Ann's record's now: another player who knows its number links it to nothing.
         const std::int64_t boStart = self.Coins(self.bo);
         EXPECT_EQ(self.Result("ClubG.validateUser", Params({self.bo, "android", "1.0", card}))["status"], "500");
         EXPECT_FALSE(self.Call("InGamePurchase.updateReward", Params({self.bo, "CLUBG_RWRD", "android", "1.0"}))
                          .isMember("result"));
         EXPECT_EQ(self.Coins(self.bo), boStart);
         // Ann's own card still validates after bo's attempt, so being linked already bars other
         // players but not its holder.
         EXPECT_EQ(self.Result("ClubG.validateUser", Params({self.ann, "android", "1.0", card}))["status"], "200");
     }},
    {"OnlyItsOwnPlayerReadsOrChangesAClubMemberWhosePointsStayAFigure",
     [](ServerFacts& self) {
         // The status here is the number 200, while ClubG.validateUser answers the text "200".
         // Json::Value compares types as well as values, so the two forms are not interchangeable.
         EXPECT_EQ(self.JoinClub(self.ann, "Ann", "10.000000")["status"], 200);
         EXPECT_TRUE(self.ClubMember(self.bo).isNull());
         EXPECT_TRUE(self.AddClubPoints(self.bo, "5.000000").isNull());
         EXPECT_TRUE(self.JoinClub(self.bo, "Mallory", "5.000000").isNull());
         // An empty player must not take over ann's member either. The reads below confirm it: the
         // name is still Ann and the points are still 10.
         EXPECT_TRUE(self.JoinClub("", "Mallory", "5.000000").isNull());
         const Json::Value member = self.ClubMember(self.ann)["data"];
         EXPECT_EQ(member["firstName"], "Ann");
         EXPECT_DOUBLE_EQ(member["tarnwickPoints"].asDouble(), 10);
         // The reply must not show which player the member belongs to.
         EXPECT_FALSE(member.isMember("player"));

         // "%lf" writes the number out in full: 309 digits, the point and six decimals make 316
         // characters and a terminating zero, so 400 are enough.
         char huge[400];
         std::snprintf(huge, sizeof huge, "%lf", 1.7e308);
         // 10 + 1.7e308 is still finite, and the 10 vanishes in rounding, so the total is exactly
         // 1.7e308.
         EXPECT_EQ(self.AddClubPoints(self.ann, huge)["status"], 200);
         // Each amount is finite by itself, but 1.7e308 + 1.6e308 exceeds the largest double,
         // about 1.798e308, and would become infinity. The update must be refused and leave the
         // total as it was.
         std::snprintf(huge, sizeof huge, "%lf", 1.6e308);
         EXPECT_TRUE(self.AddClubPoints(self.ann, huge).isNull());
         EXPECT_DOUBLE_EQ(self.ClubMember(self.ann)["data"]["tarnwickPoints"].asDouble(), 1.7e308);
     }},
    {"AmountsThatMoveABalanceAreWholeAndNotBelowZeroAndPointsFollowTheNetXp",
     [](ServerFacts& self) {
         self.WithRecord(self.ann, [](PlayerRecord& record) {
             record.SetDocument("powerUps", MakeObject({{"GI_01", "3"}}));
         });
         // Sends one use and returns the count that the record then holds. The count is read from
         // the world and not from the reply, so refused and accepted uses are judged the same way.
         const auto sink = [&](const Json::Value& used) {
             self.Call("User.sinkPowerups", Params({self.ann, self.Sign(MakeObject({{"GI_01", used}}))}));
             std::string held;
             self.running->WithWorld(
                 [&](World& world) { held = PlayerRecord(world, self.ann).Document("powerUps")["GI_01"].asString(); });
             return held;
         };
         // Subtracting -5 would raise the 3 to 8, and "1.5" is not whole, so both leave 3; using 1
         // leaves 2.
         EXPECT_EQ(sink(-5), "3");
         EXPECT_EQ(sink("1.5"), "3");
         EXPECT_EQ(sink(1), "2");
         // A bingo round's power-ups are whole too.
         const Json::Value round =
             MakeObject({{"coinsOffset", 100}, {"roomId", "r1"}, {"PowerupsOffset", MakeObject({{"GI_01", "1.5"}})}});
         self.Call("User.saveBingoRewardsV1", Params({self.ann, self.Sign(round)}));
         // Using 0 changes nothing, so this only reads the count: the round's "1.5" took nothing
         // from the 2.
         EXPECT_EQ(sink(0), "2");

         // Only the first call counts: -1000 is below zero, 2.5 is not whole and "1e400" is beyond
         // the range of a double.
         self.Call("User.setRewardPoints", Params({self.ann, 1200}));
         self.Call("User.setRewardPoints", Params({self.ann, -1000}));
         self.Call("User.setRewardPoints", Params({self.ann, 2.5}));
         self.Call("User.setRewardPoints", Params({self.ann, "1e400"}));
         EXPECT_EQ(self.RewardPoints(self.ann), 1200);

         // 20 XP to a point: what XP taken away had earned goes with it.
         self.Delta(self.bo, "xp", "20010", "s1");
         // 20,010 / 20 is 1000.5, booked as 1000. Taking 20,000 away leaves a net 10 XP, worth 0
         // points, and the final 10 make a net 20, worth 1. Counted delta by delta, that last 10
         // would have earned nothing.
         EXPECT_EQ(self.RewardPoints(self.bo), 1000);
         self.Delta(self.bo, "xp", "-20000", "s2");
         EXPECT_EQ(self.RewardPoints(self.bo), 0);
         self.Delta(self.bo, "xp", "10", "s3");
         EXPECT_EQ(self.RewardPoints(self.bo), 1);
     }},
    {"ARequestThatNamesAMemberTwiceIsRefused",
     [](ServerFacts& self) {
         const std::int64_t start = self.Coins(self.ann);
         // Written by hand because a Json::Value cannot hold one member twice. The text follows
         // the signed form of payload, time and hash, and the hash is computed over just this
         // text, so the doubled "N" is what the server has to object to.
         const std::string stamped = R"({"coins":{"Value":{"N":"11","N":"999999"}},"sessionId":"s1"})"
                                     "|" +
                                     std::to_string(self.Now()) + "|";
         self.Call("User.setOffsetDataWithHashing", Params({self.ann, stamped + Md5(stamped + self.Secret())}));
         EXPECT_EQ(self.Coins(self.ann), start);
     }},
    {"TheSweepstakesTakeAnAddressOnceHoweverItIsWritten",
     [](ServerFacts& self) {
         // The later entries come from other players, so it is the address that counts as taken,
         // not the player. Spaces at either end and capitals do not make it a new one, and spaces
         // alone are no address at all.
         EXPECT_EQ(self.SignUp(self.ann, "ann@ex.io"), "success");
         EXPECT_EQ(self.SignUp(self.bo, " ann@ex.io"), "duplicateId");
         EXPECT_EQ(self.SignUp(self.NewPlayer(), "ANN@ex.io "), "duplicateId");
         EXPECT_EQ(self.SignUp(self.NewPlayer(), "   "), "refused");
     }},
};

TEST_P(ServerFactsRows, PaysFromTheServersOwnFacts) { GetParam().check(*this); }

// The last argument names each test after its row, so that a filter such as
// *ARequestThatNamesAMemberTwiceIsRefused runs one check alone.
INSTANTIATE_TEST_SUITE_P(Group, ServerFactsRows, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<ServerFacts::Row>& row) { return row.param.name; });

} // namespace
