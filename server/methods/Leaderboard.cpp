// The weekly win leaderboard. Players compete within their level bucket against the posted wins of the other players
// and a crowd of bots, whose scores grow with the server's clock. Weeks end on the server's clock too, every seven
// days; an ended week pays its places by the prize table, as a reward that the player claims once.
//
// A week that the player played is settled once its reward status has been asked. Until then the player's standing
// is that of the oldest such week, with its past end, which tells the game to ask for the reward status at once: so a
// player who was away when the week ended, for one week or for several, still hears of the prize at the next start.

#include "server/Bookings.h"
#include "server/Contests.h"
#include "server/PlayerRecord.h"

#include <algorithm>
#include <optional>
#include <random>

namespace server {
namespace {

constexpr std::int64_t kWeek = 7 * 24 * 60 * 60;
constexpr std::size_t kShownRows = 50;
constexpr int kBotsPerBucket = 24;
constexpr char kType[] = "weekly";
constexpr char kScores[] = "leaderboardScores";
constexpr char kPrizeSheet[] = "weeklyLeaderboardRewards";
constexpr char kPrizePopup[] = "LeaderboardWeeklyReward";
/// The lobby shows the week's prize from here when the player comes back to it, and the board's button when the week
/// has just ended.
constexpr char kPrizePlacement[] = "PendingReward";

std::int64_t WeekEnd(std::int64_t now) { return (now / kWeek + 1) * kWeek; }

/// "END|BUCKET|".
std::string BoardPrefix(std::int64_t weekEnd, std::int64_t bucket) {
    return std::to_string(weekEnd) + "|" + std::to_string(bucket) + "|";
}

struct Entry {
    std::string id;
    std::string name;
    std::string socialId;
    std::int64_t coins = 0;
};

/// The bots' scores rise through the week at rates of their own, higher in higher buckets.
std::vector<Entry> Bots(std::int64_t weekEnd, std::int64_t bucket, std::int64_t now) {
    const std::int64_t elapsed = std::clamp<std::int64_t>(now - (weekEnd - kWeek), 0, kWeek);
    const std::string seedText = "weekly|" + std::to_string(weekEnd) + "|" + std::to_string(bucket);
    std::seed_seq seed(seedText.begin(), seedText.end());
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> rate(1, 60);
    const std::int64_t bucketFactor = std::max<std::int64_t>(bucket, 1);
    std::vector<Entry> bots;
    for (int index = 0; index < kBotsPerBucket; ++index) {
        const std::string& name = BotName(index);
        // A head start, so that a board is never empty at the start of a week.
        const std::int64_t coins = (rate(generator) * elapsed / 10 + rate(generator) * 100) * bucketFactor;
        bots.push_back({"bot_" + std::to_string(index + 1), name, "", coins});
    }
    return bots;
}

/// Every entry of a week and bucket, best first.
std::vector<Entry> Standings(World& world, std::int64_t weekEnd, std::int64_t bucket) {
    std::vector<Entry> entries = Bots(weekEnd, bucket, world.Now());
    const std::string prefix = BoardPrefix(weekEnd, bucket);
    for (const std::string& key : world.store.Keys(kScores)) {
        if (!key.starts_with(prefix)) continue;
        const Json::Value score = world.store.Get(kScores, key);
        entries.push_back({key.substr(prefix.size()), score["first_name"].asString(), score["fb_id"].asString(),
                           ToInt64(score["coins"])});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.coins > b.coins; });
    return entries;
}

/// From 1; 0 without a score.
std::int64_t RankOf(const std::vector<Entry>& standings, const std::string& player) {
    for (std::size_t at = 0; at < standings.size(); ++at) {
        if (standings[at].id == player) return standings[at].coins > 0 ? static_cast<std::int64_t>(at) + 1 : 0;
    }
    return 0;
}

std::int64_t Bucket(const Json::Value& buckets) { return buckets.isObject() ? ToInt64(buckets[kType]) : 0; }

/// The row as `viewer` sees it: another player's key stays hidden.
Json::Value Row(const Entry& entry, const std::string& viewer) {
    return MakeObject({{"user_id", NameFor(viewer, entry.id)},
                       {"fb_id", entry.socialId},
                       {"first_name", entry.name},
                       {"coins", std::to_string(entry.coins)}});
}

Json::Value OwnRow(World& world, std::int64_t weekEnd, std::int64_t bucket, const std::string& player) {
    Json::Value score = world.store.Get(kScores, BoardPrefix(weekEnd, bucket) + player);
    return Row({player, score["first_name"].asString(), score["fb_id"].asString(), ToInt64(score["coins"])}, player);
}

/// A week in which the player has a score: its end, and the bucket that the score stands in.
struct PlayedWeek {
    std::int64_t end = 0;
    std::int64_t bucket = 0;
    bool settled = false;
};

/// The weeks that the player played, the oldest first.
std::vector<PlayedWeek> PlayedWeeks(World& world, const std::string& player) {
    std::vector<PlayedWeek> weeks;
    const std::string suffix = "|" + player;
    for (const std::string& key : world.store.Keys(kScores)) {
        if (!key.ends_with(suffix)) continue;
        const std::size_t split = key.find('|');
        const std::size_t bucketEnd = key.size() - suffix.size();
        if (split == std::string::npos || split >= bucketEnd) continue;
        const std::string bucket = key.substr(split + 1, bucketEnd - split - 1);
        if (bucket.find('|') != std::string::npos) continue;
        weeks.push_back({ToInt64(Json::Value(key.substr(0, split))), ToInt64(Json::Value(bucket)),
                         world.store.Get(kScores, key).get("settled", false).asBool()});
    }
    std::sort(weeks.begin(), weeks.end(), [](const PlayedWeek& a, const PlayedWeek& b) { return a.end < b.end; });
    return weeks;
}

/// The bucket in which the player played the week that ended at `weekEnd`; -1 when the player did not.
std::int64_t PlayedBucket(World& world, std::int64_t weekEnd, const std::string& player) {
    for (const PlayedWeek& week : PlayedWeeks(world, player)) {
        if (week.end == weekEnd) return week.bucket;
    }
    return -1;
}

/// The oldest week that the player played and that has ended without its reward status asked.
std::optional<PlayedWeek> OldestUnsettledWeek(World& world, const std::string& player) {
    for (const PlayedWeek& week : PlayedWeeks(world, player)) {
        if (week.end <= world.Now() && !week.settled) return week;
    }
    return std::nullopt;
}

/// The newest week that the player played and that has ended.
std::optional<PlayedWeek> LatestEndedWeek(World& world, const std::string& player) {
    std::optional<PlayedWeek> latest;
    for (const PlayedWeek& week : PlayedWeeks(world, player)) {
        if (week.end <= world.Now()) latest = week;
    }
    return latest;
}

void Settle(World& world, const PlayedWeek& week, const std::string& player) {
    const std::string key = BoardPrefix(week.end, week.bucket) + player;
    Json::Value score = world.store.Get(kScores, key);
    score["settled"] = true;
    world.store.Put(kScores, key, score);
}

/// The bucket of a level by the sheet "levelBucketList", as the client finds it: the last row, in the sheet's order,
/// whose level the player has reached; 0 when none has.
std::int64_t LevelBucket(World& world, std::int64_t level) {
    std::int64_t bucket = 0;
    for (const Json::Value& row : world.data.Sheet("levelBucketList")) {
        if (ToInt64(row["level"]) <= level) bucket = ToInt64(row["levelBucket"]);
    }
    return bucket;
}

/// The bucket of the player's posts this week: that of the week's first post, and before it the bucket of the level
/// that the server has for the player. The client's bucket follows its level in the same way.
std::int64_t PostBucket(World& world, std::int64_t weekEnd, const PlayerRecord& player) {
    const std::int64_t played = PlayedBucket(world, weekEnd, player.Key());
    return played >= 0 ? played : LevelBucket(world, player.EarnedLevel());
}

/// The player's standing in an ended week that waits for its reward status, in the bucket of its score; otherwise in
/// the week that runs, in the bucket that the game names.
Json::Value GetUserLeaderBoard(const RpcCall& call) {
    const std::string player = call.Text(0);
    std::int64_t weekEnd = WeekEnd(call.world.Now());
    std::int64_t bucket = Bucket(call.Param(1));
    if (const std::optional<PlayedWeek> unsettled = OldestUnsettledWeek(call.world, player)) {
        weekEnd = unsettled->end;
        bucket = unsettled->bucket;
    }
    const std::vector<Entry> standings = Standings(call.world, weekEnd, bucket);
    const Json::Value own = OwnRow(call.world, weekEnd, bucket, player);
    Json::Value standing =
        MakeObject({{"coins", own["coins"]}, {"userRank", std::to_string(RankOf(standings, player))}});
    return MakeObject({{"currentUserData", MakeObject({{kType, standing}, {"endTime", std::to_string(weekEnd)}})}});
}

/// A post books its win once: the same signed post sent again, after a lost reply, gets the first answer. It names
/// its player by key, inside what is signed, and only a key that the server issued is booked.
Json::Value SetLeaderBoard(const RpcCall& call) {
    const Json::Value& post = call.Signed(0);
    if (!post["userId"].isString() || !post.isMember("coins")) throw Refusal("not a leaderboard post");
    const PlayerRecord record(call, post["userId"].asString());
    const std::string& player = record.Key();
    return BookOncePerSignature(call, 0, player, [&] {
        const std::int64_t win = ToInt64(post["coins"]);
        if (win < 1) throw Refusal("a post needs a win");
        const std::int64_t weekEnd = WeekEnd(call.world.Now());
        const std::int64_t bucket = PostBucket(call.world, weekEnd, record);
        if (ToInt64(post["levelBucket"]) != bucket) {
            call.world.Log("the post of " + player + " names bucket " + WriteJson(post["levelBucket"]) +
                           "; booked in bucket " + std::to_string(bucket));
        }
        const std::string key = BoardPrefix(weekEnd, bucket) + player;
        const std::int64_t stored = ToInt64(call.world.store.Get(kScores, key)["coins"]);
        std::int64_t coins = win;
        if (call.Text(4) == "CUMMULATIVE_WIN" && __builtin_add_overflow(stored, win, &coins)) {
            throw Refusal("the score is out of range");
        }
        coins = std::max(coins, stored);
        call.world.store.Put(
            kScores, key,
            MakeObject(
                {{"coins", coins}, {"first_name", post["firstName"].asString()}, {"fb_id", post["fbid"].asString()}}));
        const std::int64_t rank = RankOf(Standings(call.world, weekEnd, bucket), player);
        return MakeObject({{"userRank", rank}, {"isLeaderBoardEnabledUser", true}});
    });
}

Json::Value GetLeaderBoard(const RpcCall& call) {
    const std::string player = call.Text(0);
    const std::int64_t weekEnd = WeekEnd(call.world.Now());
    const std::int64_t bucket = Bucket(call.Param(1));
    const std::vector<Entry> standings = Standings(call.world, weekEnd, bucket);
    Json::Value rows(Json::arrayValue);
    for (std::size_t at = 0; at < std::min(kShownRows, standings.size()); ++at) {
        rows.append(Row(standings[at], player));
    }
    return MakeObject({{kType, MakeObject({{"endTime", std::to_string(weekEnd)},
                                           {"userRank", std::to_string(RankOf(standings, player))},
                                           {"data", rows},
                                           {"userData", OwnRow(call.world, weekEnd, bucket, player)}})}});
}

/// The prize of a place: the first four rows pay their own places, the fifth every place from 5 up to its "id".
std::int64_t PrizeOf(const Json::Value& sheet, std::int64_t bucket, std::int64_t rank) {
    if (!sheet.isArray() || rank < 1) return 0;
    const std::string column = "levelBucket" + std::to_string(bucket == 1 || bucket == 2 ? bucket : 3);
    const Json::ArrayIndex rows = sheet.size();
    if (rank <= 4) return rank <= rows ? ToInt64(sheet[static_cast<int>(rank - 1)][column]) : 0;
    if (rows < 5 || rank > ToInt64(sheet[4]["id"])) return 0;
    return ToInt64(sheet[4][column]);
}

/// Settles the oldest ended week that waits for it and holds its prize for the player until claimed. With none
/// waiting, it answers for the newest ended week that the player played, so that asking again, as after a lost reply,
/// gives the same reward as long as it is not claimed, and nothing once it is.
Json::Value GetLeaderBoardRewardStatus(const RpcCall& call) {
    // Holding a prize writes the player's record, which only an issued key may have.
    const std::string player = PlayerRecord(call).Key();
    std::optional<PlayedWeek> week = OldestUnsettledWeek(call.world, player);
    if (week) {
        Settle(call.world, *week, player);
    } else {
        week = LatestEndedWeek(call.world, player);
    }
    if (!week) return MakeObject({{"status", false}});
    const std::int64_t weekEnd = week->end;
    const std::int64_t bucket = week->bucket;
    const std::int64_t rank = RankOf(Standings(call.world, weekEnd, bucket), player);
    const std::int64_t coins = PrizeOf(call.world.data.Sheet(kPrizeSheet), bucket, rank);
    if (coins < 1) return MakeObject({{"status", false}});

    const Prize prize{.keyId = "weekly_" + std::to_string(weekEnd),
                      .placement = kPrizePlacement,
                      .popup = kPrizePopup,
                      .coins = coins,
                      .custom = MakeObject({{"rank", rank},
                                            {"coins", coins},
                                            {"startTime", std::to_string(weekEnd - kWeek)},
                                            {"endTime", std::to_string(weekEnd)}})};
    const Json::Value reward = HoldPrize(call.world, player, prize);
    if (reward.isNull()) return MakeObject({{"status", false}});
    return MakeObject({{"status", true}, {"newReward", MakeObject({{prize.keyId.c_str(), reward}})}});
}

} // namespace

void RegisterLeaderboard(Registry& registry) {
    registry.AddMethod("Leaderboard.getUserLeaderBoard", GetUserLeaderBoard);
    registry.AddMethod("Leaderboard.setLeaderBoard", SetLeaderBoard);
    registry.AddMethod("Leaderboard.getLeaderBoard", GetLeaderBoard);
    registry.AddMethod("Leaderboard.getLeaderBoardRewardStatus", GetLeaderBoardRewardStatus);
}

} // namespace server
