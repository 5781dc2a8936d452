/*
 * Drives a test server through its JSON-RPC calls and checks how signed, repeated or malformed
 * requests change a player's coins. A typical test signs a payload, sends it with Call or
 * SaveDelta, then compares both the reply and the balance, so a refusal that still books something
 * is caught. Set-up that no client call offers goes straight into the player's record through
 * WithWorld, and has to be saved before the call that relies on it. Repeats reuse parameters that
 * were signed once, because signing again at another time makes a new save. One group of rows
 * tests the amount parser directly, without a server.
 */
#include "server/Bookings.h"
#include "server/Digests.h"
#include "server/PlayerRecord.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr char kDeltaSave[] = "User.setOffsetDataWithHashing";

// Googletest builds a new fixture for each test, so each one gets its own player with no coins.
// That is why the tests can compare whole balances instead of differences.
class CoinBooking : public test::ServerTest {
protected:
    CoinBooking() : player(NewPlayer()) {}

    /// A delta save of the coins, typed as the client writes it.
    static Json::Value CoinDelta(const Json::Value& coins) {
        // For "1000" this gives {"coins":{"Value":{"N":"1000"}},"sessionId":"s1"}. The amount is
        // passed through as it is, so a test can put text, a fraction, a boolean or null where the
        // number belongs.
        return MakeObject({{"coins", MakeObject({{"Value", MakeObject({{"N", coins}})}})}, {"sessionId", "s1"}});
    }

    // Signs anew on each call, so it suits separate saves. To repeat a save exactly, keep the
    // string from Sign and send that again.
    Json::Value SaveDelta(const Json::Value& coins, std::optional<std::int64_t> time = {}) const {
        return Call(kDeltaSave, Params({player, Sign(CoinDelta(coins), time)}));
    }

    const std::string player;
};

TEST_F(CoinBooking, ARepeatedSignedDeltaBooksOnceAndIsAnsweredAsTheFirstWas) {
    // The second save is signed a second before the first, whatever time the restart takes.
    const std::int64_t time = Now();
    // Signed once and kept, so that the three calls below send identical text.
    const std::string signedDelta = Sign(CoinDelta("1000"), time);
    const Json::Value first = Call(kDeltaSave, Params({player, signedDelta}));
    ASSERT_THAT(first["result"].asString(), HasSubstr(R"("status":"success")"));
    EXPECT_EQ(Call(kDeltaSave, Params({player, signedDelta})), first);
    // The memory of what was booked has to outlive the process. If it were lost here, the next
    // call would book a second 1000 and the balance check would fail.
    Restart();
    EXPECT_EQ(Call(kDeltaSave, Params({player, signedDelta})), first);
    EXPECT_EQ(Coins(player), 1000);

    // Another time is another save, though its coins are the same.
    EXPECT_THAT(SaveDelta("1000", time - 1)["result"].asString(), HasSubstr("success"));
    EXPECT_EQ(Coins(player), 2000);
}

TEST_F(CoinBooking, ASignedTimeFarFromTheServersClockIsRefused) {
    const std::int64_t day = 24 * 60 * 60;
    // The refused rows near the limit lie 60 seconds beyond a day on either side. The one ahead of
    // the clock needs that margin, since the clock moves towards it while the loop runs. The
    // accepted rows carry three different times, so none of them is taken for a repeat of another.
    const std::pair<std::int64_t, bool> kRows[] = {
        {0, false},         {-Now(), false}, {Now() - day - 60, false}, {Now() + day + 60, false}, {Now() - 3600, true},
        {Now() + 60, true}, {Now(), true},
    };
    // Grows by 10 for each accepted row, to 30 at the end. Checking it after every row ties a
    // wrong booking to the time that caused it.
    std::int64_t expected = 0;
    for (const auto& [time, accepted] : kRows) {
        const Json::Value reply = SaveDelta("10", time);
        expected += accepted ? 10 : 0;
        EXPECT_EQ(reply.isMember("error"), !accepted) << time;
        EXPECT_EQ(Coins(player), expected) << time;
    }
}

TEST_F(CoinBooking, AnAmountThatIsNoWholeNumberOrWouldLeaveLessThanNoneIsRefused) {
    // A balance of 500 sets the edge for the rows below: -501 would leave -1 and is refused, while
    // -500 leaves exactly none.
    ASSERT_THAT(SaveDelta("500", Now() - 10)["result"].asString(), HasSubstr("success"));
    // Not all of these are unreadable. "9223372036854775807" is a valid 64-bit amount, but adding
    // it to the 500 already held would overflow, and "-999999999999" reads well but would leave
    // less than none. The refusal therefore has to consider the sum as well as the text.
    for (const Json::Value& coins :
         {Json::Value("abc"), Json::Value("1e30"), Json::Value("2.5"), Json::Value(""), Json::Value("+1"),
          Json::Value("007"), Json::Value("-"), Json::Value("12 "), Json::Value("-999999999999"), Json::Value("-501"),
          Json::Value("9223372036854775807"), Json::Value("99999999999999999999"), Json::Value(1e30), Json::Value(2.5),
          Json::Value(true), Json::Value()}) {
        const Json::Value reply = SaveDelta(coins);
        // The code -32000 is the one that a Refusal gives. A bad amount must end there and not as
        // -32603, the answer to an unexpected exception.
        EXPECT_EQ(reply["error"]["code"], -32000) << WriteJson(coins);
        EXPECT_EQ(Coins(player), 500) << WriteJson(coins);
    }
    EXPECT_THAT(SaveDelta("-500")["result"].asString(), HasSubstr("success"));
    EXPECT_EQ(Coins(player), 0);
}

TEST(ReadingAmounts, TakesWholeNumbersAndTheirTextsAlone) {
    // An empty expectation means that the reader must throw. The text one above INT64_MAX is
    // refused rather than wrapped or clamped. A JSON number such as 1000.0 counts as whole, while
    // the text "1.0" does not, since texts may hold only a plain decimal integer.
    const std::pair<Json::Value, std::optional<std::int64_t>> kRows[] = {
        {5, 5},
        {-5, -5},
        {"1234", 1234},
        {"-250", -250},
        {"0", 0},
        {"-0", 0},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {1000.0, 1000},
        {"9223372036854775808", std::nullopt},
        {Json::UInt64{UINT64_MAX}, std::nullopt},
        {0.5, std::nullopt},
        {1e30, std::nullopt},
        {"1e3", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {" 1", std::nullopt},
        {"01", std::nullopt},
        {"--1", std::nullopt},
        {"1-", std::nullopt},
        {Json::Value(Json::objectValue), std::nullopt},
        {Json::Value(Json::arrayValue), std::nullopt},
        {false, std::nullopt},
    };
    for (const auto& [value, expected] : kRows) {
        if (expected) {
            EXPECT_EQ(ReadAmount(value, "coins"), *expected) << WriteJson(value);
        } else {
            EXPECT_THROW(ReadAmount(value, "coins"), Refusal) << WriteJson(value);
        }
    }
    // ReadCount is the stricter reader: it refuses a negative value such as "-3", where ReadAmount
    // takes "-250".
    EXPECT_EQ(ReadCount("3", "items"), 3);
    EXPECT_THROW(ReadCount("-3", "items"), Refusal);
}

TEST_F(CoinBooking, AKeyIsBookedByOneCallAndARefusedCallLeavesItFree) {
    running->Answer("Test.collect", [](const RpcCall& call) {
        // The second parameter is the booking key and the third the amount. The work runs inside
        // BookOnce, so its result can be given again for a repeat without running it twice.
        return BookOnce(call, call.Text(1), [&] {
            PlayerRecord player(call);
            player.Add("coins", ReadAmount(call.Param(2), "coins"));
            player.Save();
            return MakeObject({{"coins", player.Number("coins")}});
        });
    });
    const std::string other = NewPlayer();
    // The amount "-1" reads well but would take the balance below zero, so the call is refused
    // after its key was named. The next line uses the same key and must succeed, which shows that
    // the refusal did not use it up. A null result stands for a refused call throughout this test.
    EXPECT_EQ(Result("Test.collect", Params({player, "order-1", "-1"})), Json::Value()) << "less than none";
    EXPECT_EQ(Result("Test.collect", Params({player, "order-1", 300})), MakeObject({{"coins", 300}}));
    EXPECT_EQ(Result("Test.collect", Params({player, "order-1", 300})), MakeObject({{"coins", 300}}));
    EXPECT_EQ(Result("Test.collect", Params({other, "order-1", 300})), Json::Value()) << "another's order";
    // The same player and key with another amount is no repeat: it is refused, neither booked nor
    // answered with the earlier 300.
    EXPECT_EQ(Result("Test.collect", Params({player, "order-1", 900})), Json::Value()) << "another figure";
    EXPECT_EQ(Result("Test.collect", Params({player, "order-2", 50})), MakeObject({{"coins", 350}}));
    EXPECT_EQ(Coins(player), 350);
    EXPECT_EQ(Coins(other), 0);
}

TEST_F(CoinBooking, PlayerKeysAreRandomAndAnUnissuedKeyReachesNothing) {
    const std::string second = NewPlayer();
    EXPECT_THAT(player, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(player, second);

    // Taken after both players exist and before the unknown keys are tried, so the comparison at
    // the end shows whether any of those calls created a record.
    const std::vector<std::string> before = [&] {
        std::vector<std::string> keys;
        running->WithWorld([&](World& world) { keys = world.store.Keys(kPlayers); });
        return keys;
    }();
    // A full save may set the balance of a new record, which makes it the call most likely to show
    // up if an unknown key were given one.
    const Json::Value fullSave = MakeObject({{"coins", MakeObject({{"Value", MakeObject({{"N", "5000000"}})}})}});
    for (const std::string& unknown : {std::string("player1"), std::string(32, '0'), std::string()}) {
        for (const auto& [method, params] :
             {std::pair{"User.getData", Params({unknown})}, std::pair{"User.setData", Params({unknown, fullSave})},
              std::pair{kDeltaSave, Params({unknown, Sign(CoinDelta("10"))})}}) {
            EXPECT_EQ(Call(method, params)["error"]["code"], -32000) << method << " " << unknown;
        }
    }
    running->WithWorld([&](World& world) { EXPECT_EQ(world.store.Keys(kPlayers), before); });
    EXPECT_EQ(Coins(player), 0);
}

TEST_F(CoinBooking, RepliesCarryAFixedErrorAndTheLogTheReason) {
    running->Answer("Test.fail",
                    [](const RpcCall&) -> Json::Value { throw std::runtime_error("disk /secret/x full"); });
    running->Answer("Test.refuse", [](const RpcCall&) -> Json::Value { throw Refusal("the secret reason"); });
    // The bodies are posted raw because the last one is malformed on purpose: its "params" is an
    // object and not an array, so it is an invalid request although its method exists.
    const std::tuple<std::string, int, const char*> kRows[] = {
        {R"({"id":2,"jsonrpc":"2.0","method":"Test.fail","params":[null]})", -32603, "internal error"},
        {R"({"id":2,"jsonrpc":"2.0","method":"Test.refuse","params":[null]})", -32000, "refused"},
        {R"({"id":2,"jsonrpc":"2.0","method":"User.noSuchThing","params":[null]})", -32601, "unknown method"},
        {R"({"id":2,"jsonrpc":"2.0","method":"User.getData","params":{}})", -32600, "invalid request"},
    };
    for (const auto& [body, code, message] : kRows) {
        // A reply that is no JSON becomes null, so the comparison below fails with the request's
        // text instead of reading an empty optional.
        const Json::Value reply = ParseJson(Post(kRpcPath, body)).value_or(Json::Value());
        // Compares the whole error object, so an extra member that carried the exception's text
        // would fail the test too.
        EXPECT_EQ(reply["error"], MakeObject({{"code", code}, {"message", message}})) << body;
    }
    EXPECT_THAT(Log(), AllOf(Contains(HasSubstr("disk /secret/x full")), Contains(HasSubstr("the secret reason"))));
    EXPECT_THAT(Post("/v2/tpc-tracker.php", "hashValue=x"), Not(HasSubstr("digest")));
}

TEST_F(CoinBooking, TheHourlyBonusPaysTheServersFigureForTheLevelAndTier) {
    struct Row {
        /// The XP that the server has booked, and the level that it reaches.
        std::int64_t xp;
        // Only labels the row in a failure's trace. The level itself shows through the amount
        // paid.
        std::int64_t level;
        /// The VIP status points that the server has booked, and the tier that they reach.
        std::int64_t statusPoints;
        int tier;
        // What the row's first collect adds, whatever the client claims.
        std::int64_t paid;
    };
    // The "biHourlyBonus" of the level's row, raised by the tier's percentage and up to a hundred.
    const Row kRows[] = {
        {0, 1, 0, 0, 5000},
        {249, 1, 50, 0, 5000},
        {250, 2, 100, 1, 5800},
        {960, 3, 400, 2, 6600},
        // Past the sheet's fifty rows, the last one's.
        {1'000'000'000, 99, 12'000, 5, 36'900},
    };
    // The claim is always signed correctly, so a difference between the claim and the payment
    // comes from the server's own figure and not from a refused digest.
    const auto collect = [&](const std::string& claim) {
        return Result("User.getHourlyBonusStatus",
                      Params({player, "android", "1.0", "true", claim, Md5(claim + "|" + Secret()), "0"}));
    };
    std::int64_t coins = 0;
    std::int64_t statusPoints = 0;
    for (const auto& [xp, level, points, tier, paid] : kRows) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", tier " << tier);
        // The capture copies xp by name because not every compiler lets a lambda capture a
        // structured binding by reference.
        running->WithWorld([&, xp = xp](World& world) {
            PlayerRecord record(world, player);
            record.SetNumber("xp", xp);
            record.Save();
        });
        // Points are awarded as the difference from the row before, at 50 for each counted
        // "fbLogin": going from 100 to 400 sends a count of 6. The rows must therefore rise in
        // multiples of 50.
        if (points > statusPoints) {
            const Json::Value award = MakeObject(
                {{"event", MakeObject({{"Value", MakeObject({{"S", "fbLogin"}})}})},
                 {"count",
                  MakeObject({{"Value", MakeObject({{"N", std::to_string((points - statusPoints) / 50)}})}})}});
            ASSERT_TRUE(Call("User.setVIPCustomStatusPoints", Params({player, Sign(award)})).isMember("result"));
            statusPoints = points;
        }
        // Stops the test if the tier is wrong, since the amounts that follow would then mislead.
        ASSERT_EQ(Result("Vip.getStatus", Params({player}))["data"]["tier"], tier);
        const Json::Value reply = collect("5000000000");
        EXPECT_EQ(reply["data"]["coinsAdded"], paid);
        // Adds the row's pay to the running total while comparing, so the balance goes 5000,
        // 10000, 15800, 22400 and 59300.
        EXPECT_EQ(Coins(player), coins += paid);
        EXPECT_EQ(collect(std::to_string(paid))["data"]["coinsAdded"], 0) << "a second collect within the interval";
        // Makes the next collect due. After the last row it also ensures that the claim "abc" is
        // refused for its text, not answered with 0 for coming too early.
        running->AdvanceClock(std::chrono::hours(2));
    }
    EXPECT_THAT(Log(), Contains(HasSubstr("not the 5000000000 claimed")));
    EXPECT_EQ(collect("abc"), Json::Value()) << "the claim's digest is right, but it is no number";
}

TEST_F(CoinBooking, EveryCoinChangingCallBooksOnceHoweverOftenItComes) {
    running->WithWorld([&](World& world) {
        PlayerRecord record(world, player);
        record.SetDocument("rewardList",
                           MakeObject({{"gift-7", MakeObject({{"custom", MakeObject({{"coins", 5}})}})}}));
        record.Save();
    });
    const std::string secondSigned = Sign(MakeObject({{"coinsOffset", "250"}, {"roomId", "r1"}}));
    // Each call's parameters are built once and sent three times. The first two are recognised by
    // their signed text; the claim has no signature and is known by its reward's key.
    const std::pair<const char*, Json::Value> kCalls[] = {
        {"User.saveBingoRewardsV1", Params({player, Sign(MakeObject({{"coinsOffset", 100}, {"roomId", "r1"}}))})},
        {"User.saveSpinWheelRewards", Params({player, secondSigned})},
        {"RewardsManager.claimReward", Params({player, {}, {}, "gift-7"})},
    };
    std::int64_t expected = 0;
    for (const auto& [method, params] : kCalls) {
        const Json::Value first = Call(method, params);
        ASSERT_FALSE(first.isMember("error")) << method;
        EXPECT_EQ(Call(method, params), first) << method;
        EXPECT_EQ(Call(method, params), first) << method;
        expected = Coins(player);
    }
    // One sum covers all three calls: had the first booked twice, the total would be 455 instead
    // of 355.
    EXPECT_EQ(expected, 100 + 250 + 5);
    EXPECT_EQ(Call("RewardsManager.claimReward", Params({NewPlayer(), {}, {}, "gift-7"}))["error"]["code"], -32000)
        << "another player's reward";
}

// A bingo round's rewards that the app could not save are kept on the device and sent again, as first signed, at a
// later start: the repeat books nothing, however long after it comes, and one signed more than a day before is refused.
TEST_F(CoinBooking, ABingoRoundSentAgainHoursLaterBooksOnce) {
    const Json::Value params = Params({player, Sign(MakeObject({{"coinsOffset", 300}, {"roomId", "r1"}}))});
    const Json::Value first = Call("User.saveBingoRewardsV1", params);
    ASSERT_TRUE(first.isMember("result")) << WriteJson(first);
    running->AdvanceClock(std::chrono::hours(20));
    EXPECT_EQ(Call("User.saveBingoRewardsV1", params), first);
    // The signature is now 20 + 5 = 25 hours old, past the limit of a day. The call is refused
    // even though it was booked before, and the balance stays at 300.
    running->AdvanceClock(std::chrono::hours(5));
    EXPECT_TRUE(Call("User.saveBingoRewardsV1", params).isMember("error"));
    EXPECT_EQ(Coins(player), 300);
}

// The client counts a claimed reward's coins and energy as the server's, so the claim pays what the reward's "custom"
// holds, once; a reward whose amounts are not counts is refused and kept.
TEST_F(CoinBooking, AHeldRewardsClaimPaysTheCoinsAndEnergyOfItsCustomOnce) {
    struct Row {
        const char* keyId;
        Json::Value reward;
        // Whether the claim is accepted, which is not the same as paying something: "none" and
        // "odd" are accepted and add nothing.
        bool paid;
        std::int64_t coins;
        std::int64_t energy;
    };
    const Row kRows[] = {
        {"gift", MakeObject({{"custom", MakeObject({{"coins", 500}, {"energy", 20}, {"message", "Hi"}})}}), true, 500,
         20},
        {"text", MakeObject({{"custom", MakeObject({{"coins", "1000"}})}}), true, 1000, 0},
        {"none", MakeObject({{"type", "Popup"}}), true, 0, 0},
        {"odd", Json::Value("a text"), true, 0, 0},
        {"below", MakeObject({{"custom", MakeObject({{"coins", -5}})}}), false, 0, 0},
        {"word", MakeObject({{"custom", MakeObject({{"energy", "lots"}})}}), false, 0, 0},
    };
    // All rewards are held at once, so the end of the test can show which claims removed their
    // reward and which left it.
    Json::Value held = MakeObject();
    for (const Row& row : kRows) held[row.keyId] = row.reward;
    const auto balances = [&] {
        std::pair<std::int64_t, std::int64_t> figures;
        running->WithWorld([&](World& world) {
            const PlayerRecord record(world, player);
            figures = {record.Number("coins"), record.Number("energy")};
        });
        return figures;
    };
    running->WithWorld([&](World& world) {
        PlayerRecord record(world, player);
        record.SetDocument("rewardList", held);
        record.Save();
    });
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.keyId);
        // Read before each claim, so a row is judged by what it adds. Neither the earlier rows nor
        // the energy of a new player affect it.
        const auto [coins, energy] = balances();
        const Json::Value claim = Params({player, "android", "1.0", row.keyId});
        const Json::Value first = Call("RewardsManager.claimReward", claim);
        const Json::Value second = Call("RewardsManager.claimReward", claim);
        EXPECT_EQ(first.isMember("error"), !row.paid);
        if (row.paid) {
            EXPECT_EQ(second, first) << "a repeated claim is answered as the first";
        } else {
            EXPECT_TRUE(second.isMember("error"));
        }
        EXPECT_EQ(balances(), std::make_pair(coins + row.coins, energy + row.energy)) << "paid once";
    }
    Json::Value left;
    running->WithWorld([&](World& world) { left = PlayerRecord(world, player).Document("rewardList"); });
    // Accepted claims leave the list even when they paid nothing; the two refused ones stay.
    // JsonCpp returns member names in sorted order, so the comparison does not depend on the order
    // of insertion.
    EXPECT_EQ(left.getMemberNames(), (std::vector<std::string>{"below", "word"}));
}

TEST_F(CoinBooking, AFullSaveSetsBalancesOnlyOnANewRecord) {
    const auto fullSave = [&](std::initializer_list<std::pair<const char*, Json::Value>> attributes) {
        Json::Value save = MakeObject({{"sessionId", "s1"}});
        for (const auto& [name, typed] : attributes) save[name]["Value"] = typed;
        return Result("User.setData", Params({player, save}));
    };
    const Json::Value coins = MakeObject({{"N", "700"}});
    const Json::Value version = MakeObject({{"N", "10"}});
    // A refused save must leave the record new, or the next one could no longer set the balance to
    // 700.
    EXPECT_EQ(fullSave({{"coins", MakeObject({{"N", "-5"}})}, {"blobVersion", version}}), Json::Value());
    EXPECT_EQ(fullSave({{"coins", coins}, {"blobVersion", version}})["data"]["coins"]["Value"], coins);
    EXPECT_EQ(Coins(player), 700);

    // Sends a balance together with an ordinary attribute. Only the balance is dropped: the name
    // is stored and returned, and the save as a whole succeeds.
    const Json::Value later =
        fullSave({{"coins", MakeObject({{"N", "5000000"}})}, {"firstName", MakeObject({{"S", "Ann"}})}});
    EXPECT_FALSE(later["data"].isMember("coins")) << "the client keeps the server's figure as its baseline";
    EXPECT_EQ(later["data"]["firstName"]["Value"]["S"], "Ann");
    EXPECT_EQ(Coins(player), 700);
    EXPECT_THAT(Log(), Contains(HasSubstr("left coins at 700")));
}

} // namespace
