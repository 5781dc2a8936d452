#include "server/Contests.h"
#include "server/DevServer.h"
#include "server/Digests.h"
#include "server/Envelope.h"
#include "server/PlayerRecord.h"
#include "server/Registry.h"

#include <gmock/gmock.h>

using namespace server;

namespace {

constexpr std::int64_t kWeek = 7 * 24 * 60 * 60;
/// A Thursday noon, the fourth day of a week of the leaderboard.
constexpr std::int64_t kMidWeek = 2910 * kWeek + 3 * 24 * 60 * 60 + 12 * 60 * 60;
constexpr char kPlayer[] = "player7";
constexpr char kRival[] = "player8";

/// The methods of the leaderboards and tournaments, called as the envelope hands them a request.
class ContestMethods : public testing::Test {
protected:
    ContestMethods() : world(options) {
        world.clockSource = [this] { return now; };
        RegisterFamilies(registry);
        for (const char* player : {kPlayer, kRival}) CreatePlayer(world, player);
    }

    /// The call's parameters are JSON texts; its result, or an "error" member with the refusal.
    Json::Value Call(const std::string& method, const std::string& paramsJson) {
        const Request request{.name = method,
                              .body = R"({"id":2,"jsonrpc":"2.0","method":")" + method + R"(","params":)" + paramsJson +
                                      "}"};
        try {
            Json::Value result;
            world.store.InTransaction([&] {
                RunTimedSteps();
                result = registry.methods.at(method)(OpenCall(request, world));
            });
            return result;
        } catch (const Refusal& refusal) {
            return MakeObject({{"error", refusal.what()}});
        }
    }

    /// What the passing of time has brought about, as the dispatcher has it done before each request.
    void RunTimedSteps() {
        for (const auto& step : registry.timedSteps) step(world);
    }

    /// The post as the client signs it, as a JSON string.
    std::string Signed(const std::string& postJson, std::int64_t time) const {
        const std::string stamped = postJson + "|" + std::to_string(time) + "|";
        return WriteJson(Json::Value(stamped + Md5(stamped + world.Setting("socialAppSecret"))));
    }

    Json::Value Post(std::int64_t coins, std::int64_t time, const char* winType = "HIGHEST_WIN",
                     const std::string& bucket = "1", const std::string& player = kPlayer) {
        const std::string post = R"({"userId":")" + player +
                                 R"(","firstName":"Ada","fbid":"","avatarId":"","coins":")" + std::to_string(coins) +
                                 R"(","levelBucket":")" + bucket + R"("})";
        return Call("Leaderboard.setLeaderBoard",
                    "[" + Signed(post, time) + R"(,"weekly","android","1.0",")" + winType + R"(",null])");
    }

    Json::Value Standing() {
        return Call("Leaderboard.getUserLeaderBoard", R"([")" + std::string(kPlayer) + R"(",{"weekly":"1"},null])");
    }

    std::int64_t Coins() { return PlayerRecord(world, kPlayer).Number("coins"); }

    /// A round of the tournament's game as its page sends it, signed as the page signs its messages; `salt` forges it.
    std::string RoundText(std::int64_t round, const std::string& player = kPlayer, std::string salt = {}) const {
        if (salt.empty()) salt = world.Setting("webMessageSalt");
        const std::string text = R"({"userID":")" + player + R"(","machineName":"coral queen","round":)" +
                                 std::to_string(round) + R"(,"timeStamp":)" + std::to_string(now) + "}";
        const std::string digest = Md5("coral queen|" + text + "|" + player + salt);
        return text.substr(0, text.size() - 1) + R"(,"hashValue":")" + digest + R"("})";
    }

    /// The reply, or an "error" member with the refusal.
    Json::Value PlayRound(const std::string& body) {
        const Request request{.name = "/duelora/round", .path = "/duelora/round", .body = body};
        try {
            Reply reply;
            world.store.InTransaction([&] {
                RunTimedSteps();
                reply = registry.routes.at(request.path)(request, world);
            });
            return *ParseJson(reply.body);
        } catch (const Refusal& refusal) {
            return MakeObject({{"error", refusal.what()}});
        }
    }

    Json::Value TournamentRows() {
        return Call("Duelora.getData",
                    R"(["rankList_internal","player7",null])")["data"]["rankList_internal"]["rank_list"];
    }

    Options options;
    World world;
    Registry registry;
    std::int64_t now = kMidWeek;
};

TEST_F(ContestMethods, APostSentAgainGetsTheFirstAnswerAndIsBookedOnceAndAForgedOneNotAtAll) {
    const Json::Value first = Post(5000, now, "CUMMULATIVE_WIN");
    EXPECT_EQ(first["isLeaderBoardEnabledUser"], true);
    // Another player goes ahead meanwhile; the repeat still gets the rank of the first answer and adds nothing.
    Post(900'000'000, now, "CUMMULATIVE_WIN", "1", kRival);
    EXPECT_EQ(Post(5000, now, "CUMMULATIVE_WIN"), first);
    EXPECT_EQ(Standing()["currentUserData"]["weekly"]["coins"], "5000");
    // The same signed post beside other parameters is another call.
    EXPECT_THAT(Post(5000, now)["error"].asString(), testing::HasSubstr("booked by another call"));

    const std::string forged =
        R"({"userId":"player7","coins":"900000000","levelBucket":"1"}|1|)" + std::string(32, '0');
    EXPECT_TRUE(Call("Leaderboard.setLeaderBoard", R"([")" + forged + R"(","weekly",null])").isMember("error"));
    EXPECT_EQ(Standing()["currentUserData"]["weekly"]["coins"], "5000");
}

TEST_F(ContestMethods, AHighestWinBoardKeepsTheBestWinAndACumulativeOneAddsThemUp) {
    Post(5000, now);
    Post(3000, now + 1);
    EXPECT_EQ(Standing()["currentUserData"]["weekly"]["coins"], "5000");
    Post(3000, now + 2, "CUMMULATIVE_WIN");
    EXPECT_EQ(Standing()["currentUserData"]["weekly"]["coins"], "8000");
    // Thursday noon ends the week on the Thursday after, at midnight.
    EXPECT_EQ(Standing()["currentUserData"]["endTime"], std::to_string(2911 * kWeek));
}

TEST_F(ContestMethods, TheBoardRanksThePlayerAmongBotsWithoutPictures) {
    EXPECT_EQ(Standing()["currentUserData"]["weekly"]["userRank"], "0");
    const Json::Value top = Post(900'000'000, now);
    EXPECT_EQ(top["userRank"], 1);

    const Json::Value board =
        Call("Leaderboard.getLeaderBoard", R"([")" + std::string(kPlayer) + R"(",{"weekly":1},null])")["weekly"];
    ASSERT_GE(board["data"].size(), 10u);
    EXPECT_EQ(board["data"][0]["user_id"], kPlayer);
    EXPECT_EQ(board["userRank"], "1");
    for (Json::ArrayIndex row = 1; row < board["data"].size(); ++row) {
        EXPECT_EQ(board["data"][row]["fb_id"], "");
        EXPECT_FALSE(board["data"][row]["first_name"].asString().empty());
        EXPECT_GE(ToInt64(board["data"][row - 1]["coins"]), ToInt64(board["data"][row]["coins"]));
    }
    // The bots move on with the clock.
    const std::int64_t botScore = ToInt64(board["data"][1]["coins"]);
    now += 3600;
    const Json::Value later =
        Call("Leaderboard.getLeaderBoard", R"([")" + std::string(kPlayer) + R"(",{"weekly":1},null])")["weekly"];
    EXPECT_GT(ToInt64(later["data"][1]["coins"]), botScore);
}

TEST_F(ContestMethods, TheWeeksPrizeIsHeldUntilClaimedAndPaidOnce) {
    Post(900'000'000, now);
    const std::string player = R"([")" + std::string(kPlayer) + R"(",{"weekly":"1"},null])";
    EXPECT_EQ(Call("Leaderboard.getLeaderBoardRewardStatus", player)["status"], false);

    now += kWeek;
    const Json::Value status = Call("Leaderboard.getLeaderBoardRewardStatus", player);
    ASSERT_EQ(status["status"], true);
    const std::string keyId = status["newReward"].getMemberNames().front();
    const Json::Value& reward = status["newReward"][keyId];
    EXPECT_EQ(reward["content"], "LeaderboardWeeklyReward");
    EXPECT_EQ(reward["custom"]["rank"], 1);
    EXPECT_EQ(reward["custom"]["coins"], 50000);
    EXPECT_EQ(Call("Leaderboard.getLeaderBoardRewardStatus", player)["newReward"][keyId], reward);
    EXPECT_EQ(Coins(), 0);

    const std::string claim = R"([")" + std::string(kPlayer) + R"(","android","1.0",")" + keyId + R"(",null])";
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Call("RewardsManager.claimReward", claim)["status"], 200);
        EXPECT_EQ(Coins(), 50000);
    }
    EXPECT_EQ(Call("Leaderboard.getLeaderBoardRewardStatus", player)["status"], false);
    EXPECT_FALSE(PlayerRecord(world, kPlayer).Document("rewardList").isMember(keyId));
    EXPECT_TRUE(Call("RewardsManager.claimReward", R"(["player7","android","1.0","weekly_1",null])").isMember("error"));
}

// A player away when the week ended hears of it at the next start: the standing is that of the ended week, with its
// past end, until its reward status has been asked, however many weeks later the player comes back.
TEST_F(ContestMethods, AWeekEndedWhileAwayIsTheStandingUntilItsPrizeIsAskedForAndPaysOnce) {
    const std::string player = R"([")" + std::string(kPlayer) + R"(",{"weekly":"1"},null])";
    for (const std::int64_t weeksAway : {1, 2}) {
        SCOPED_TRACE(weeksAway);
        // Each round in a week of its own, long after the one before.
        now = kMidWeek + (weeksAway - 1) * 10 * kWeek;
        const std::int64_t weekEnd = 2911 * kWeek + (weeksAway - 1) * 10 * kWeek;
        const std::string playedWeek = std::to_string(weekEnd);
        // Level bucket 1: no bot of the week reaches 5,000,000, and first place pays 50,000.
        ASSERT_EQ(Post(5'000'000, now)["userRank"], 1);
        const std::int64_t before = Coins();

        now += weeksAway * kWeek;
        for (int ask = 0; ask < 2; ++ask) {
            const Json::Value standing = Standing()["currentUserData"];
            EXPECT_EQ(standing["endTime"], playedWeek);
            EXPECT_EQ(standing["weekly"]["coins"], "5000000");
            EXPECT_EQ(standing["weekly"]["userRank"], "1");
        }
        const Json::Value status = Call("Leaderboard.getLeaderBoardRewardStatus", player);
        ASSERT_EQ(status["status"], true);
        const Json::Value& reward = status["newReward"]["weekly_" + playedWeek];
        EXPECT_EQ(reward["custom"]["rank"], 1);
        EXPECT_EQ(reward["custom"]["coins"], 50000);
        EXPECT_EQ(reward["custom"]["endTime"], playedWeek);

        // Settled, the standing is the week that runs; asked again, as after a lost reply, the same prize is held.
        const Json::Value standing = Standing()["currentUserData"];
        EXPECT_EQ(standing["endTime"], std::to_string(weekEnd + weeksAway * kWeek));
        EXPECT_EQ(standing["weekly"]["coins"], "0");
        EXPECT_EQ(Call("Leaderboard.getLeaderBoardRewardStatus", player)["newReward"]["weekly_" + playedWeek], reward);

        const std::string claim =
            R"([")" + std::string(kPlayer) + R"(","android","1.0","weekly_)" + playedWeek + R"(",null])";
        for (int attempt = 0; attempt < 2; ++attempt) Call("RewardsManager.claimReward", claim);
        EXPECT_EQ(Coins(), before + 50000);
        EXPECT_EQ(Call("Leaderboard.getLeaderBoardRewardStatus", player)["status"], false);
        EXPECT_EQ(Coins(), before + 50000);
    }
}

// Weeks whose reward status was never asked are settled one at a time, the oldest first, each paying its own place;
// a win posted meanwhile counts in the week that runs.
TEST_F(ContestMethods, EndedWeeksAreSettledOldestFirstAndAWinMeanwhileCountsInTheRunningWeek) {
    const std::string player = R"([")" + std::string(kPlayer) + R"(",{"weekly":"1"},null])";
    Post(5'000'000, now);
    now += kWeek;
    Post(900'000'000, now, "HIGHEST_WIN", "1", kRival);
    Post(4'000'000, now);
    now += kWeek;
    // Asked while the standing is still the oldest week, the post goes into the week that runs.
    EXPECT_EQ(Post(7000, now)["isLeaderBoardEnabledUser"], true);

    const std::tuple<std::int64_t, const char*, std::int64_t, std::int64_t> kWeeks[] = {
        {2911 * kWeek, "5000000", 1, 50000}, {2912 * kWeek, "4000000", 2, 25000}};
    for (const auto& [end, coins, rank, prize] : kWeeks) {
        const Json::Value standing = Standing()["currentUserData"];
        EXPECT_EQ(standing["endTime"], std::to_string(end));
        EXPECT_EQ(standing["weekly"]["coins"], coins);
        const Json::Value status = Call("Leaderboard.getLeaderBoardRewardStatus", player);
        EXPECT_EQ(status["newReward"]["weekly_" + std::to_string(end)]["custom"]["rank"], rank) << end;
        EXPECT_EQ(status["newReward"]["weekly_" + std::to_string(end)]["custom"]["coins"], prize) << end;
    }
    const Json::Value running = Standing()["currentUserData"];
    EXPECT_EQ(running["endTime"], std::to_string(2913 * kWeek));
    EXPECT_EQ(running["weekly"]["coins"], "7000");
}

TEST_F(ContestMethods, TheFirstPlacePrizeFollowsTheBucketOfTheWeeksScore) {
    // The XP that reach levels 1, 20 and 50, the first of each bucket, whatever bucket the post names.
    const std::tuple<const char*, std::int64_t, const char*, std::int64_t> kRows[] = {
        {"p1", 0, "2", 50000}, {"p2", 168'860, "2", 100000}, {"p3", 1'723'860, "7", 200000}};
    for (const auto& [player, xp, bucket, prize] : kRows) {
        PlayerRecord record(world, player);
        record.SetNumber("xp", xp);
        record.Save();
        Post(900'000'000, now, "HIGHEST_WIN", bucket, player);
    }
    now += kWeek;
    for (const auto& [player, xp, bucket, prize] : kRows) {
        const Json::Value status =
            Call("Leaderboard.getLeaderBoardRewardStatus", R"([")" + std::string(player) + R"(",{},null])");
        EXPECT_EQ(status["newReward"]["weekly_" + std::to_string(2911 * kWeek)]["custom"]["coins"], prize) << bucket;
    }
}

// A key is the player's credential: the boards show the other players by names that do not give it back, and a post
// must name its player by a key that the server issued.
TEST_F(ContestMethods, TheBoardsHideTheOtherPlayersKeysAndAPostForAnyoneButAnIssuedKeyIsRefused) {
    Post(900'000'000, now, "HIGHEST_WIN", "1", kRival);
    Post(800'000'000, now);
    const std::string viewer = R"([")" + std::string(kPlayer) + R"(",{"weekly":1},null])";
    const Json::Value board = Call("Leaderboard.getLeaderBoard", viewer)["weekly"];
    ASSERT_EQ(board["userRank"].asString(), "2");
    const std::string rivalName = board["data"][0]["user_id"].asString();
    EXPECT_EQ(board["data"][0]["coins"], "900000000");
    EXPECT_FALSE(rivalName.empty());
    EXPECT_EQ(board["data"][1]["user_id"], kPlayer) << "the player still knows its own row";

    now = now / 3600 * 3600 + 300;
    ASSERT_TRUE(BookTournamentScore(world, kRival, 900'000'000));
    const Json::Value standings =
        Call("Duelora.getData", R"(["rankList_internal","player7",null])")["data"]["rankList_internal"]["rank_list"];
    EXPECT_EQ(standings[0]["id"], rivalName);
    for (const Json::Value& reply : {board, standings, Standing()}) {
        EXPECT_THAT(WriteJson(reply), testing::Not(testing::HasSubstr(kRival)));
    }

    // The rival's shown name, a bot's, and a key that the server never issued.
    const std::string kForged[] = {rivalName, "bot_1", RandomToken()};
    const Json::Value before = Call("Leaderboard.getLeaderBoard", viewer)["weekly"]["data"];
    for (const std::string& forged : kForged) {
        EXPECT_TRUE(Post(950'000'000, now, "HIGHEST_WIN", "1", forged).isMember("error")) << forged;
        EXPECT_EQ(Call("Leaderboard.getLeaderBoard", viewer)["weekly"]["data"], before) << forged;
    }
    now += kWeek;
    for (const std::string& forged : kForged) {
        const std::string asked = R"([")" + forged + R"(",{"weekly":"1"},null])";
        EXPECT_TRUE(Call("Leaderboard.getLeaderBoardRewardStatus", asked).isMember("error")) << forged;
        EXPECT_TRUE(world.store.Get(kPlayers, forged).isNull()) << forged;
    }
}

// On the hour, or at the minute past it that the operators' data names.
TEST_F(ContestMethods, TheScheduleNamesTheNextHourUntilTheRunningTournamentEnds) {
    const std::int64_t hour = now / 3600 * 3600;
    const std::int64_t half = hour + 1800;
    const std::tuple<int, std::int64_t, std::int64_t, const char*> kRows[] = {
        {0, hour + 599, hour, "EVERY HOUR, ON THE HOUR"},
        {0, hour + 600, hour, "EVERY HOUR, ON THE HOUR"},
        {0, hour + 601, hour + 3600, "EVERY HOUR, ON THE HOUR"},
        {0, hour + 3599, hour + 3600, "EVERY HOUR, ON THE HOUR"},
        {30, hour, half, "EVERY HOUR, AT 30 PAST"},
        {30, half + 600, half, "EVERY HOUR, AT 30 PAST"},
        {30, half + 601, half + 3600, "EVERY HOUR, AT 30 PAST"},
        {30, half - 1, half, "EVERY HOUR, AT 30 PAST"},
        {75, hour + 3599, hour + 3600 - 60, "EVERY HOUR, AT 59 PAST"},
    };
    for (const auto& [minute, at, start, when] : kRows) {
        world.data.File("tournaments")["startMinute"] = minute;
        now = at;
        const Json::Value schedule = Call("Duelora.getTournamentdata", R"(["\"app\"","android","1.0","player7",null])");
        EXPECT_EQ(schedule["internal"]["nextAvailableTime"], std::to_string(start)) << minute << " " << at - hour;
        EXPECT_EQ(schedule["internal"]["tournamentTime"], "600");
        EXPECT_EQ((*ParseJson(schedule["tournamentTitle"].asString()))["titleKey3"], when);
    }
}

TEST_F(ContestMethods, AnEndedTournamentPaysItsPodiumOnceAndNamesItForThePlayer) {
    const std::int64_t start = now / 3600 * 3600;
    now = start + 300;
    const std::string tournament = "duelora_" + std::to_string(start);
    world.store.Put("tournamentScores", tournament + "|" + kPlayer, MakeObject({{"name", "Ada"}, {"win", 1}}));
    const Json::Value running = Call("Duelora.getData", R"(["rankList_internal","player7",null])")["data"];
    const Json::Value& rows = running["rankList_internal"]["rank_list"];
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(rows[0]["rank"], 1);
    EXPECT_FALSE(rows[0]["imageURL"].asString().empty());
    EXPECT_EQ(rows[rows.size() - 1]["id"], kPlayer);
    EXPECT_EQ(running["flagDisplayCount"], 5);

    // The bots' scores double by the end; a score between the two best of now is second then.
    const std::int64_t best = ToInt64(rows[0]["win"]);
    const std::int64_t runnerUp = ToInt64(rows[1]["win"]);
    ASSERT_GT(best, runnerUp);
    world.store.Put("tournamentScores", tournament + "|" + kPlayer,
                    MakeObject({{"name", "Ada"}, {"win", best + runnerUp}}));
    now = start + 601;
    for (int ask = 0; ask < 2; ++ask)
        Call("Duelora.getTournamentdata", R"(["\"app\"","android","1.0","player7",null])");
    const PlayerRecord record(world, kPlayer);
    EXPECT_EQ(record.Text("lastPlayedTournamentID"), tournament);
    const Json::Value reward = record.Document("rewardList")[tournament];
    ASSERT_TRUE(reward.isObject());
    EXPECT_EQ(reward["content"], "DueloraReward");
    EXPECT_EQ(reward["custom"]["rank"], 2);
    const std::int64_t coins = ToInt64(reward["custom"]["coins"]);
    EXPECT_EQ(coins, 100000);

    const std::string claim = R"(["player7","android","1.0",")" + tournament + R"(",null])";
    Call("RewardsManager.claimReward", claim);
    Call("RewardsManager.claimReward", claim);
    EXPECT_EQ(Coins(), coins);
}

// The podium is paid as the tournament ends, before the next request of any kind, so that a player who closed the game
// before the end finds the prize with the record at the first start after it; however long the player stayed away,
// and however often it is asked, it is held once.
TEST_F(ContestMethods, AnEndedTournamentsPrizeIsHeldByTheFirstRequestAfterItsEndHoweverLongTheWait) {
    constexpr std::int64_t kAways[] = {1, 50 * 60, 5 * 60 * 60 + 7, 3 * 24 * 60 * 60};
    for (const std::int64_t away : kAways) {
        const std::int64_t start = now / 3600 * 3600 + 3600;
        const std::string tournament = "duelora_" + std::to_string(start);
        now = start + 60;
        ASSERT_TRUE(BookTournamentScore(world, kPlayer, 1'000'000'000)) << away;
        now = start + 600;
        Standing();
        EXPECT_TRUE(PlayerRecord(world, kPlayer).Document("rewardList")[tournament].isNull()) << "before its end";
        now = start + 600 + away;
        for (int ask = 0; ask < 2; ++ask) Standing();
        const Json::Value reward = PlayerRecord(world, kPlayer).Document("rewardList")[tournament];
        EXPECT_EQ(reward["custom"]["rank"], 1) << away;
        EXPECT_EQ(reward["custom"]["coins"], 250000) << away;
        const std::int64_t before = Coins();
        const std::string claim = R"(["player7","android","1.0",")" + tournament + R"(",null])";
        for (int ask = 0; ask < 2; ++ask) Call("RewardsManager.claimReward", claim);
        Standing();
        EXPECT_EQ(Coins(), before + 250000) << away;
        EXPECT_TRUE(PlayerRecord(world, kPlayer).Document("rewardList")[tournament].isNull()) << away;
    }
}

// The game files the record's rewards by their placement when it starts, and shows one only where its placement is
// asked for: the side menu's trophy asks for the tournament's prize, the lobby and the board's button for the week's,
// the gift centre for its gifts. A reward held without its placement would wait, unseen, through every later start.
TEST_F(ContestMethods, EveryRewardHeldForThePlayerNamesThePlacementThatShowsIt) {
    const std::map<std::string, std::string> kPlacementOfPopup = {{"DueloraReward", "TournmentTrigger"},
                                                                  {"LeaderboardWeeklyReward", "PendingReward"},
                                                                  {"SocialConnectReward", "GiftingCenter"}};
    Post(900'000'000, now);
    const std::int64_t start = now / 3600 * 3600;
    now = start + 300;
    ASSERT_TRUE(BookTournamentScore(world, kPlayer, 900'000'000));
    now = start + 601;
    Call("Duelora.getTournamentdata", R"(["\"app\"","android","1.0","player7",null])");
    now += kWeek;
    const Json::Value weekly = Call("Leaderboard.getLeaderBoardRewardStatus", R"(["player7",{"weekly":"1"},null])");
    ASSERT_EQ(weekly["status"], true);
    const Json::Value gift = Call("RewardsManager.updateReward", R"(["player7","android","1.0",
        {"type":"EmailConnect","blobData":{"email":"ada@ex.io","firstName":"Ada","lastName":""}},null])");
    ASSERT_FALSE(gift.isMember("error")) << WriteJson(gift);

    const Json::Value held = PlayerRecord(world, kPlayer).Document("rewardList");
    ASSERT_EQ(held.size(), kPlacementOfPopup.size()) << WriteJson(held);
    for (const std::string& keyId : held.getMemberNames()) {
        const Json::Value& reward = held[keyId];
        const auto placement = kPlacementOfPopup.find(reward["content"].asString());
        ASSERT_NE(placement, kPlacementOfPopup.end()) << keyId;
        EXPECT_EQ(reward["placement"].asString(), placement->second) << keyId;
    }
    // The rewards that the replies hand over as new are the ones held.
    for (const Json::Value& reply : {weekly, gift["data"]["rewardData"]}) {
        for (const std::string& keyId : reply["newReward"].getMemberNames()) {
            EXPECT_EQ(reply["newReward"][keyId]["placement"].asString(), held[keyId]["placement"].asString()) << keyId;
        }
    }
}

TEST_F(ContestMethods, ATournamentRowShowsTheSocialPictureOfAPlayerWhoConnectedIt) {
    now = now / 3600 * 3600 + 300;
    PlayerRecord connected(world, kRival);
    connected.SetText("fbId", "100001");
    connected.Save();
    ASSERT_TRUE(BookTournamentScore(world, kRival, 900'000'000));
    ASSERT_TRUE(BookTournamentScore(world, kPlayer, 800'000'000));
    const Json::Value rows = TournamentRows();
    ASSERT_GT(rows.size(), 1u);
    EXPECT_EQ(rows[0]["imageURL"], world.Setting("socialGraphBaseUrl") + "/100001/picture?type=square");
    EXPECT_EQ(rows[1]["id"], kPlayer);
    EXPECT_EQ(rows[1]["imageURL"], "") << "a player who never connected has the default picture";
}

TEST_F(ContestMethods, TheTournamentsGameBooksAScoreOnlyWhileItRunsAndALaterOneReplacesIt) {
    const std::int64_t start = now / 3600 * 3600;
    now = start + 601;
    EXPECT_FALSE(BookTournamentScore(world, kPlayer, 500));
    now = start + 300;
    EXPECT_TRUE(BookTournamentScore(world, kPlayer, 500));
    EXPECT_TRUE(BookTournamentScore(world, kPlayer, 900'000'000));
    const Json::Value rows =
        Call("Duelora.getData", R"(["rankList_internal","player7",null])")["data"]["rankList_internal"]["rank_list"];
    ASSERT_GT(rows.size(), 1u);
    EXPECT_EQ(rows[0]["id"], kPlayer);
    EXPECT_EQ(rows[0]["win"], "900000000");
    EXPECT_NE(rows[1]["id"], kPlayer) << "the player stands once";
}

TEST_F(ContestMethods, TheTournamentsGameDrawsAndScoresEachRoundOnceWhileItRuns) {
    const std::int64_t start = now / 3600 * 3600;
    now = start - 1;
    EXPECT_TRUE(PlayRound(RoundText(1)).isMember("error")) << "before the start";
    now = start + 300;
    const Json::Value standing = PlayRound(RoundText(0));
    EXPECT_EQ(standing["score"], 0);
    EXPECT_EQ(standing["rank"], 0) << "unranked before the first round";
    EXPECT_EQ(standing["endTime"], start + 600);
    std::int64_t wins = 0;
    Json::Value last;
    for (int round = 1; round <= 40; ++round) {
        last = PlayRound(RoundText(round));
        ASSERT_FALSE(last.isMember("error")) << round;
        ASSERT_EQ(last["reels"].size(), 3u);
        wins += last["win"].asInt64();
        EXPECT_EQ(last["score"].asInt64(), wins) << round;
    }
    // Sent again after a lost reply: the same answer, scored once; one beyond the next is out of turn.
    EXPECT_EQ(PlayRound(RoundText(40))["win"], last["win"]);
    EXPECT_EQ(PlayRound(RoundText(40))["score"].asInt64(), wins);
    EXPECT_TRUE(PlayRound(RoundText(42)).isMember("error"));
    EXPECT_TRUE(PlayRound(RoundText(-1)).isMember("error"));

    const Json::Value rows = TournamentRows();
    const auto higher =
        std::count_if(rows.begin(), rows.end(), [&](const Json::Value& row) { return ToInt64(row["win"]) > wins; });
    EXPECT_EQ(PlayRound(RoundText(0))["rank"].asInt64(), higher + 1);
    EXPECT_EQ(rows[static_cast<int>(higher)]["id"], kPlayer);
    EXPECT_EQ(ToInt64(rows[static_cast<int>(higher)]["win"]), wins);

    now = start + 601;
    EXPECT_TRUE(PlayRound(RoundText(41)).isMember("error")) << "after the end";
}

TEST_F(ContestMethods, ATournamentRoundForgedOrForAnyoneButAKnownPlayerIsRefusedAndScoresNothing) {
    now = now / 3600 * 3600 + 300;
    std::string reordered = RoundText(1);
    reordered.replace(reordered.find(R"("round":1)"), 9, R"("round":2)");
    const std::string kForged[] = {
        RoundText(1, kPlayer, "not the salt"),
        reordered,
        RoundText(1, "bot_1"),
        RoundText(1, RandomToken()),
        R"({"userID":"player7","machineName":"coral queen","round":1})",
        // Wrongly typed members, each behind a member that looks like the signature's.
        R"({"userID":["player7"],"machineName":"coral queen","round":1,"hashValue":"0"})",
        R"({"userID":"player7","machineName":{"name":"coral queen"},"round":1,"hashValue":"0"})",
        R"({"userID":"player7","machineName":"coral queen","round":1,"page":{"hashValue":"0"},"hashValue":{}})",
        "not json",
    };
    for (const std::string& forged : kForged) EXPECT_TRUE(PlayRound(forged).isMember("error")) << forged;
    for (const Json::Value& row : TournamentRows()) EXPECT_NE(row["id"], kPlayer);
    EXPECT_EQ(PlayRound(RoundText(0))["score"], 0);
    EXPECT_FALSE(PlayRound(RoundText(1)).isMember("error")) << "the first round is still the player's to play";
}

TEST_F(ContestMethods, TheTestScheduleAndTheStandingsShareAMethodNamedByItsFirstParameter) {
    const Json::Value next = Call("Duelora.getData", R"(["nextAvailableTimeinternal","player7",null])");
    EXPECT_EQ(ToInt64(next["data"]["nextAvailableTimeinternal"]["nextAvailableTime"]) % 600, 0);
    EXPECT_TRUE(Call("Duelora.getData", R"(["../secrets","player7",null])").isMember("error"));
}

} // namespace
