#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "server/Registry.h"
#include "server/methods/WebGameToken.h"

#include <gmock/gmock.h>

using namespace server;

namespace {

constexpr char kStudioSlotPlayer[] = "player7";
constexpr char kOther[] = "player8";

/// The studio's game server, asked as its page asks it through the page server.
class StudioSlot : public testing::Test {
protected:
    StudioSlot() : world(options) {
        RegisterFamilies(registry);
        for (const char* player : {kStudioSlotPlayer, kOther}) CreatePlayer(world, player);
        SetCoins(1000);
    }

    void SetCoins(std::int64_t coins) {
        PlayerRecord record(world, kStudioSlotPlayer);
        record.SetNumber("coins", coins);
        record.Save();
    }

    std::int64_t Coins() { return PlayerRecord(world, kStudioSlotPlayer).Number("coins"); }

    /// The reply, or an "error" member with the refusal.
    Json::Value Ask(const std::string& path, const Json::Value& body) {
        const Request request{.name = path, .path = path, .body = WriteJson(body)};
        try {
            Reply reply;
            world.store.InTransaction([&] { reply = registry.routes.at(path)(request, world); });
            return *ParseJson(reply.body);
        } catch (const Refusal& refusal) {
            return MakeObject({{"error", refusal.what()}});
        }
    }

    Json::Value Proof(const std::string& player = kStudioSlotPlayer) const {
        return MakeObject({{"playerId", player}, {"sessionToken", WebGameTokenFor(player, world)}});
    }

    Json::Value Round(const std::string& name, const Json::Value& bet, Json::Value proof = {}) {
        if (proof.isNull()) proof = Proof();
        proof["round"] = name;
        proof["bet"] = bet;
        return Ask("/studio/round", proof);
    }

    Options options;
    World world;
    Registry registry;
};

TEST_F(StudioSlot, TellsThePlayerWhoseTokenItIsTheBalanceAndNoOneElse) {
    EXPECT_EQ(Ask("/studio/balance", Proof())["balance"], 1000);
    Json::Value othersToken = Proof();
    othersToken["sessionToken"] = WebGameTokenFor(kOther, world);
    const Json::Value unknown = Proof("player9");
    for (const Json::Value& forged :
         {othersToken, unknown, MakeObject({{"playerId", kStudioSlotPlayer}}), Json::Value(7)}) {
        const Json::Value reply = Ask("/studio/balance", forged);
        EXPECT_TRUE(reply.isMember("error")) << WriteJson(forged) << ": " << WriteJson(reply);
        EXPECT_FALSE(reply.isMember("balance"));
    }
}

TEST_F(StudioSlot, BooksEachRoundOnceWhateverIsRepeatedOrForged) {
    const Json::Value first = Round("r1", 500);
    ASSERT_TRUE(first.isMember("win")) << WriteJson(first);
    const std::int64_t win = first["win"].asInt64();
    ASSERT_EQ(first["reels"].size(), 3U);
    EXPECT_EQ(first["balance"], 1000 - 500 + win);
    EXPECT_EQ(Coins(), 1000 - 500 + win);

    // Sent again after a lost answer, or by a page opened again after the round was cut off, the round is answered
    // as it was, marked as booked before, and books nothing more.
    Json::Value again = first;
    again["again"] = true;
    EXPECT_EQ(Round("r1", 500), again);
    EXPECT_EQ(Coins(), 1000 - 500 + win);

    Json::Value othersToken = Proof();
    othersToken["sessionToken"] = WebGameTokenFor(kOther, world);
    const struct {
        const char* name;
        Json::Value bet;
        Json::Value proof;
    } forgeries[] = {
        {"r1", 100, {}},         // the same round with another stake
        {"r2", 0, {}},           // no stake
        {"r2", -500, {}},        // a stake that pays
        {"r2", "500.5", {}},     // a fraction
        {"", 500, {}},           // no name
        {"r2", 500, othersToken} // another player's token
    };
    for (const auto& forgery : forgeries) {
        const Json::Value reply = Round(forgery.name, forgery.bet, forgery.proof);
        EXPECT_TRUE(reply.isMember("error"))
            << forgery.name << " " << WriteJson(forgery.bet) << ": " << WriteJson(reply);
        EXPECT_EQ(Coins(), 1000 - 500 + win);
    }
}

/// The second studio's rounds: its page proves the launch of its game with the operator's launch token.
TEST_F(StudioSlot, BooksEachRoundOfTheSecondStudioOnceWhateverIsRepeatedOrForged) {
    const std::string token = world.data.File("initConfig")["api"]["agsLaunchToken"].asString();
    ASSERT_FALSE(token.empty());
    const auto stars = [&](const std::string& name, const Json::Value& bet,
                           const std::string& player = kStudioSlotPlayer, const std::string& proof = {}) {
        Json::Value body = MakeObject({{"player", player}, {"game", "seafoam stars"}, {"round", name}, {"bet", bet}});
        body["token"] = proof.empty() ? token + "|seafoam stars" : proof;
        return Ask("/stars/round", body);
    };
    const Json::Value first = stars("r1", 500);
    ASSERT_TRUE(first.isMember("win")) << WriteJson(first);
    const std::int64_t win = first["win"].asInt64();
    ASSERT_EQ(first["reels"].size(), 3U);
    const bool three = first["reels"][0] == first["reels"][1] && first["reels"][1] == first["reels"][2];
    EXPECT_EQ(win, three ? 500 * (first["reels"][0] == 0 ? 10 : 5) : 0) << WriteJson(first);
    EXPECT_EQ(first["balance"], 1000 - 500 + win);
    EXPECT_EQ(Coins(), 1000 - 500 + win);

    // Sent again after a lost answer, the round is answered as it was and books nothing more.
    Json::Value again = first;
    again["again"] = true;
    EXPECT_EQ(stars("r1", 500), again);
    EXPECT_EQ(Coins(), 1000 - 500 + win);

    const struct {
        const char* name;
        Json::Value bet;
        std::string player;
        std::string proof;
    } forgeries[] = {
        {"r1", 100, kStudioSlotPlayer, {}},                            // the same round with another stake
        {"r2", 0, kStudioSlotPlayer, {}},                              // no stake
        {"r2", -500, kStudioSlotPlayer, {}},                           // a stake that pays
        {"r2", "500.5", kStudioSlotPlayer, {}},                        // a fraction
        {"", 500, kStudioSlotPlayer, {}},                              // no name
        {"r2", 500, kStudioSlotPlayer, "not the token|seafoam stars"}, // another token
        {"r2", 500, kStudioSlotPlayer, token + "|another game"},       // another game's token
        {"r2", 500, kStudioSlotPlayer, token},                         // the token alone
        {"r2", 500, "player9", {}},                                    // no such player
    };
    for (const auto& forgery : forgeries) {
        const Json::Value reply = stars(forgery.name, forgery.bet, forgery.player, forgery.proof);
        EXPECT_TRUE(reply.isMember("error"))
            << forgery.name << " " << WriteJson(forgery.bet) << " " << forgery.proof << ": " << WriteJson(reply);
        EXPECT_EQ(Coins(), 1000 - 500 + win);
    }
    EXPECT_TRUE(Ask("/stars/round", Json::Value("r2")).isMember("error"));

    SetCoins(400);
    const Json::Value declined = stars("r3", 500);
    EXPECT_EQ(declined["declined"], true);
    EXPECT_FALSE(declined.isMember("win"));
    EXPECT_EQ(Coins(), 400);
}

TEST_F(StudioSlot, DeclinesAStakeThatTheBalanceDoesNotCoverAndPlaysItOnceCoinsCame) {
    SetCoins(400);
    const Json::Value declined = Round("r1", 500);
    EXPECT_EQ(declined["declined"], true);
    EXPECT_EQ(declined["balance"], 400);
    EXPECT_FALSE(declined.isMember("win"));
    EXPECT_EQ(Coins(), 400);

    SetCoins(500);
    const Json::Value played = Round("r2", 500);
    ASSERT_TRUE(played.isMember("win")) << WriteJson(played);
    EXPECT_EQ(Coins(), played["win"].asInt64());
}

// The round booked last comes with the balance until its page says that it has shown it: a page that went before it
// could is told the round at its next opening. A saying of another round's name leaves it untold.
TEST_F(StudioSlot, TellsTheRoundBookedLastUntilItsPageHasShownIt) {
    EXPECT_FALSE(Ask("/studio/balance", Proof()).isMember("untold"));
    const Json::Value first = Round("r1", 500);
    Json::Value untold = Ask("/studio/balance", Proof())["untold"];
    EXPECT_EQ(untold, first);
    Json::Value told = Proof();
    told["told"] = "r0";
    EXPECT_EQ(Ask("/studio/balance", told)["untold"], first);
    told["told"] = "r1";
    const Json::Value answer = Ask("/studio/balance", told);
    EXPECT_FALSE(answer.isMember("untold")) << WriteJson(answer);
    EXPECT_EQ(answer["balance"], Coins());
    // Asked again after a lost answer, the round booked before is not told again.
    Round("r1", 500);
    EXPECT_FALSE(Ask("/studio/balance", Proof()).isMember("untold"));
    const Json::Value second = Round("r2", 100);
    EXPECT_EQ(Ask("/studio/balance", Proof())["untold"]["round"], "r2");
    EXPECT_EQ(Coins(), 1000 - 500 + first["win"].asInt64() - 100 + second["win"].asInt64());
}

} // namespace
