/*
 * Runs a table of reward calls in which two new players send one identical signed payload, and
 * checks that each of them is booked the full amount while a repeat by the same player books
 * nothing more. A row gives the method, the payload, an optional setup, a reader of what was
 * booked and the figure it must show. The test signs a row's payload once, then takes the two
 * players through setup, call, reading and repeat in that order. The rows share one server, and
 * only the new players keep their balances apart.
 */
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <functional>

using namespace server;
using test::Params;

namespace {

/// The app's secret signs every client's payloads alike, so two players who send the same payload within one second
/// send the same signature. Each of them books their own.
class SameSignature : public test::ServerTest {
protected:
    struct Row {
        std::string method;
        Json::Value payload;
        /// Gives a player what the call takes from. May be empty.
        std::function<void(SameSignature&, const std::string& player)> prepare;
        /// What the call has given the player.
        std::function<std::int64_t(SameSignature&, const std::string& player)> booked;
        // An absolute reading, not a gain: the coin rows hold because a new player starts at 0,
        // and the power-up row names what is left, 6 - 2 = 4.
        std::int64_t expected;
    };

    static std::int64_t CoinsOf(SameSignature& self, const std::string& player) { return self.Coins(player); }

    static std::int64_t StatusPoints(SameSignature& self, const std::string& player) {
        return self.Result("Vip.getStatus", Params({player}))["data"]["statusPoints"].asInt64();
    }

    // Typed("N", "250") gives {"Value": {"N": "250"}}: the tag names the type and the number stays
    // text.
    static Json::Value Typed(const char* tag, const char* value) {
        return MakeObject({{"Value", MakeObject({{tag, value}})}});
    }

    static std::vector<Row> Rows();
};

std::vector<SameSignature::Row> SameSignature::Rows() {
    const auto powerUps = [](SameSignature& self, const std::string& player) {
        std::int64_t held = 0;
        self.running->WithWorld(
            [&](World& world) { held = ToInt64(PlayerRecord(world, player).Document("powerUps")["powerItem1"]); });
        return held;
    };
    return {
        {.method = "User.setOffsetDataWithHashing",
         .payload = MakeObject({{"coins", Typed("N", "250")}, {"sessionId", "s1"}}),
         .booked = CoinsOf,
         .expected = 250},
        {.method = "User.saveBingoRewardsV1",
         .payload = MakeObject({{"coinsOffset", 250}, {"roomId", "r1"}}),
         .booked = CoinsOf,
         .expected = 250},
        {.method = "User.saveSpinWheelRewards",
         .payload = MakeObject({{"coinsOffset", "250"}}),
         .booked = CoinsOf,
         .expected = 250},
        {.method = "User.refreshAristocratData",
         .payload = MakeObject(),
         .prepare =
             [](SameSignature& self, const std::string&) {
                 // The file is replaced before each player's call, so both start from the same
                 // single round: 1500 won less 500 bet is the 1000 expected.
                 self.running->WithWorld([](World& world) {
                     world.data.File("providerRounds") = Params({MakeObject({{"bet", 500}, {"win", 1500}})});
                 });
             },
         .booked = CoinsOf,
         .expected = 1000},
        {.method = "User.setVIPLevelUpStatusPoints",
         .payload = MakeObject({{"levelJump", Typed("N", "1")}}),
         .booked = StatusPoints,
         .expected = 20},
        {.method = "User.setVIPCustomStatusPoints",
         .payload = MakeObject({{"event", Typed("S", "fbLogin")}, {"count", Typed("N", "1")}}),
         .booked = StatusPoints,
         .expected = 50},
        {.method = "User.sinkPowerups",
         .payload = MakeObject({{"powerItem1", 2}}),
         .prepare =
             [](SameSignature& self, const std::string& player) {
                 self.running->WithWorld([&](World& world) {
                     PlayerRecord record(world, player);
                     record.SetDocument("powerUps", MakeObject({{"powerItem1", "6"}}));
                     record.Save();
                 });
             },
         .booked = powerUps,
         .expected = 4},
    };
}

TEST_F(SameSignature, EachPlayerBooksTheirOwnCall) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.method);
        // Signed once, outside the player loop: signing for each player could fall into two
        // different seconds and give two signatures, and the test would no longer cover the shared
        // one.
        const std::string signedPayload = Sign(row.payload);
        for (const std::string& player : {NewPlayer(), NewPlayer()}) {
            // Calling an empty std::function throws, and most rows leave this one out.
            if (row.prepare) row.prepare(*this, player);
            const Json::Value reply = Call(row.method, Params({player, signedPayload}));
            EXPECT_TRUE(reply.isMember("result")) << WriteJson(reply);
            EXPECT_EQ(row.booked(*this, player), row.expected);
            // The repeat must be answered with the same reply as the first call, and the reading
            // after it must not have moved: 250 stays 250 and does not become 500.
            EXPECT_EQ(Call(row.method, Params({player, signedPayload})), reply) << "a repeat by the same player";
            EXPECT_EQ(row.booked(*this, player), row.expected) << "a repeat by the same player";
        }
    }
}

} // namespace
