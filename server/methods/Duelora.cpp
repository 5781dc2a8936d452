// The timed slot tournaments: one every hour of the server's clock, ten minutes long, on one machine. They start on the
// hour, or at the minute past it that the data file "tournaments" names as "startMinute". The standings are
// a crowd of bots whose scores grow while the tournament runs, and the players whose scores the tournament's game has
// booked under "tournamentScores". The tournament's game is played on its machine's page, whose rounds this server
// draws and scores (`/duelora/round`). Once a tournament has ended, its podium is paid, once, as rewards that the
// players claim.

#include "server/Contests.h"
#include "server/PageRequests.h"
#include "server/PlayerRecord.h"

#include <algorithm>
#include <random>
#include <set>

namespace server {
namespace {

constexpr std::int64_t kPeriod = 60 * 60;
constexpr std::int64_t kDuration = 10 * 60;
/// The test schedule: a tournament of three minutes every ten.
constexpr std::int64_t kTestPeriod = 10 * 60;
constexpr std::int64_t kTestDuration = 3 * 60;
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int kBots = 12;
constexpr int kFlagPlaces = 5;
constexpr std::int64_t kDueloraPrizes[kFlagPlaces] = {250000, 100000, 50000, 20000, 10000};
constexpr char kMachine[] = "S_CoralQueen";
constexpr char kScores[] = "tournamentScores";
constexpr char kSettled[] = "tournamentsSettled";
constexpr char kPrizePopup[] = "DueloraReward";
/// The side menu's trophy shows the prize from here, and so does the lobby when the player comes back to it.
constexpr char kPrizePlacement[] = "TournmentTrigger";

constexpr std::int64_t kLastMinute = 59;

/// The tournament's game: every round stakes the same points, on three reels of five symbols, and what it wins is
/// added to the player's score.
constexpr std::int64_t kRoundStake = 10000;
constexpr int kSymbols = 5;
/// What three of a symbol pay, as a multiple of the stake; two side by side pay half the stake, thrice for the first
/// three symbols.
constexpr std::int64_t kThreePay[kSymbols] = {20, 10, 6, 4, 2};
constexpr int kRichSymbols = 3;
constexpr char kRounds[] = "tournamentRounds";

/// Seconds past the hour at which the hourly tournaments start.
std::int64_t StartOffset(World& world) {
    return std::clamp<std::int64_t>(ToInt64(world.data.File("tournaments")["startMinute"]), 0, kLastMinute) * 60;
}

/// The tournament that runs now or comes next.
std::int64_t NextStart(std::int64_t now, std::int64_t period, std::int64_t duration, std::int64_t offset = 0) {
    const std::int64_t start = (now - offset) / period * period + offset;
    return now <= start + duration ? start : start + period;
}

/// The tournament that started last, running or over.
std::int64_t LastStart(World& world) {
    const std::int64_t offset = StartOffset(world);
    return (world.Now() - offset) / kPeriod * kPeriod + offset;
}

std::string TournamentId(std::int64_t start) { return "duelora_" + std::to_string(start); }

struct Entry {
    std::string id;
    std::string name;
    std::string picture;
    std::int64_t win = 0;
};

/// The player's picture as the social network serves it, for a player who has connected it; else none, and the game
/// shows its default.
std::string PlayerPicture(World& world, const std::string& player) {
    const std::string socialId = PlayerRecord(world, player).Text("fbId");
    if (socialId.empty()) return {};
    return world.Setting("socialGraphBaseUrl") + "/" + socialId + "/picture?type=square";
}

std::vector<Entry> Standings(World& world, std::int64_t start) {
    const std::int64_t elapsed = std::clamp<std::int64_t>(world.Now() - start, 0, kDuration);
    const std::string seedText = TournamentId(start);
    std::seed_seq seed(seedText.begin(), seedText.end());
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> rate(20, 400);
    std::vector<Entry> entries;
    for (int index = 0; index < kBots; ++index) {
        entries.push_back(
            {"bot_" + std::to_string(index + 1), BotName(index), BotPicture(index), rate(generator) * elapsed});
    }
    const std::string prefix = TournamentId(start) + "|";
    for (const std::string& key : world.store.Keys(kScores)) {
        if (!key.starts_with(prefix)) continue;
        const Json::Value score = world.store.Get(kScores, key);
        const std::string player = key.substr(prefix.size());
        entries.push_back({player, score["name"].asString(), PlayerPicture(world, player), ToInt64(score["win"])});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.win > b.win; });
    return entries;
}

Json::Value PrizeList() {
    Json::Value prizes(Json::objectValue);
    for (int place = 1; place <= kFlagPlaces; ++place)
        prizes["prize" + std::to_string(place)] = kDueloraPrizes[place - 1];
    return prizes;
}

/// Pays the podium of a tournament that is over, once.
void Settle(World& world, std::int64_t start) {
    const std::string tournament = TournamentId(start);
    if (world.Now() <= start + kDuration || !world.store.Get(kSettled, tournament).isNull()) return;
    world.store.Put(kSettled, tournament, MakeObject({{"time", world.Now()}}));
    const std::vector<Entry> standings = Standings(world, start);
    for (std::size_t at = 0; at < standings.size(); ++at) {
        const Entry& entry = standings[at];
        if (entry.id.starts_with("bot_")) continue;
        {
            PlayerRecord record(world, entry.id);
            record.SetText("lastPlayedTournamentID", tournament);
            record.Save();
        }
        const int rank = static_cast<int>(at) + 1;
        if (rank > kFlagPlaces || entry.win < 1) continue;
        const std::int64_t coins = kDueloraPrizes[rank - 1];
        HoldPrize(world, entry.id,
                  {.keyId = tournament,
                   .placement = kPrizePlacement,
                   .popup = kPrizePopup,
                   .coins = coins,
                   .custom = MakeObject(
                       {{"rank", rank}, {"coins", coins}, {"machineId", kMachine}, {"tournamentid", tournament}})});
    }
}

/// The start of the latest tournament that has ended.
std::int64_t LastEndedStart(World& world) {
    const std::int64_t start = LastStart(world);
    return world.Now() > start + kDuration ? start : start - kPeriod;
}

/// Pays the podium of every tournament that has ended, as it ends: before anything is asked of the server after the
/// end, so that the first start after it finds the prize with the player's record. Only the tournaments that players
/// scored in have a podium to pay; the one that ended last is marked settled even without one, and it is all that
/// later requests look at until the next one ends.
void SettleEnded(World& world) {
    const std::int64_t latest = LastEndedStart(world);
    if (!world.store.Get(kSettled, TournamentId(latest)).isNull()) return;
    std::set<std::int64_t> scored;
    const std::string prefix = "duelora_";
    for (const std::string& key : world.store.Keys(kScores)) {
        const std::size_t bar = key.find('|');
        if (!key.starts_with(prefix) || bar == std::string::npos) continue;
        const std::int64_t start = std::stoll(key.substr(prefix.size(), bar - prefix.size()));
        scored.insert(start);
    }
    scored.insert(latest);
    for (const std::int64_t start : scored) Settle(world, start);
}

/// Whether the game should reveal the tournaments to its players: the operators' choice, in the data file
/// "tournaments", and off without it.
bool RevealIsDue(World& world) { return world.data.File("tournaments")["surfacingPopupFlag"].asBool(); }

Json::Value GetTournamentData(const RpcCall& call) {
    World& world = call.world;
    const std::int64_t offset = StartOffset(world);
    const std::int64_t start = NextStart(world.Now(), kPeriod, kDuration, offset);
    const std::string when =
        offset == 0 ? "EVERY HOUR, ON THE HOUR" : "EVERY HOUR, AT " + std::to_string(offset / 60) + " PAST";
    const Json::Value title =
        MakeObject({{"titleKey1", "PLAY LIVE ON"}, {"titleKey2", "CORAL QUEEN"}, {"titleKey3", when}});
    return MakeObject({{"internal", MakeObject({{"nextAvailableTime", std::to_string(start)},
                                                {"tournamentTime", std::to_string(kDuration)},
                                                {"machineId", kMachine},
                                                {"tournamentType", "internal"},
                                                {"isTodaysFirst", (start - offset) % kSecondsPerDay < kPeriod}})},
                       {"surfacingPopupFlag", RevealIsDue(world)},
                       {"customMessage", MakeObject({{"customMessageAvailable", true},
                                                     {"tournamentOverText", "The tournament is over!"}})},
                       {"tournamentTitle", WriteJson(title)}});
}

/// The standings as `viewer` sees them: the other players' keys stay hidden.
Json::Value RankList(World& world, const std::string& viewer) {
    const std::int64_t start = LastStart(world);
    Json::Value rows(Json::arrayValue);
    const std::vector<Entry> standings = Standings(world, start);
    for (std::size_t at = 0; at < standings.size(); ++at) {
        const Entry& entry = standings[at];
        rows.append(MakeObject({{"rank", static_cast<int>(at) + 1},
                                {"id", NameFor(viewer, entry.id)},
                                {"name", entry.name},
                                {"win", std::to_string(entry.win)},
                                {"imageURL", entry.picture}}));
    }
    const bool over = world.Now() > start + kDuration;
    return MakeObject({{"rankList_internal", MakeObject({{"tournamentId", TournamentId(start)},
                                                         {"prizeList", PrizeList()},
                                                         {"machineId", kMachine},
                                                         {"rank_list", rows},
                                                         {"endTime", std::to_string(start + kDuration)}})},
                       {"flagDisplayCount", kFlagPlaces},
                       {"TournamentStatusMsg", over ? "The tournament has ended" : "The tournament is on"}});
}

/// Its method key carries a time stamp as a suffix, which the client drops from the method's name.
Json::Value GetData(const RpcCall& call) {
    const std::string what = call.Text(0);
    if (what == "rankList_internal") return MakeObject({{"data", RankList(call.world, call.Text(1))}});
    if (what == "nextAvailableTimeinternal") {
        const std::int64_t start = NextStart(call.world.Now(), kTestPeriod, kTestDuration);
        return MakeObject({{"data", MakeObject({{"nextAvailableTimeinternal",
                                                 MakeObject({{"nextAvailableTime", std::to_string(start)}})}})}});
    }
    throw Refusal("no such tournament data");
}

} // namespace

bool BookTournamentScore(World& world, const std::string& player, std::int64_t win) {
    const std::int64_t start = LastStart(world);
    if (world.Now() > start + kDuration) return false;
    std::string name = PlayerRecord(world, player).Text("firstName");
    if (name.empty()) name = "Guest";
    world.store.Put(kScores, TournamentId(start) + "|" + player, MakeObject({{"name", name}, {"win", win}}));
    return true;
}

namespace {

/// The reels and the win of a round, drawn afresh for each round.
Json::Value DrawRound() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> symbol(0, kSymbols - 1);
    const int reels[3] = {symbol(generator), symbol(generator), symbol(generator)};
    std::int64_t win = 0;
    if (reels[0] == reels[1] && reels[1] == reels[2]) {
        win = kRoundStake * kThreePay[reels[0]];
    } else if (reels[0] == reels[1] || reels[1] == reels[2]) {
        win = kRoundStake / 2 * (reels[1] < kRichSymbols ? 3 : 1);
    }
    Json::Value drawn = MakeObject({{"win", win}});
    for (const int reel : reels) drawn["reels"].append(reel);
    return drawn;
}

/// Where the player stands now in the tournament that started then.
Json::Value Standing(World& world, std::int64_t start, const std::string& player) {
    const std::vector<Entry> standings = Standings(world, start);
    const auto mine =
        std::find_if(standings.begin(), standings.end(), [&](const Entry& entry) { return entry.id == player; });
    const bool ranked = mine != standings.end();
    return MakeObject({{"score", ranked ? mine->win : 0},
                       {"rank", ranked ? static_cast<int>(mine - standings.begin()) + 1 : 0},
                       {"players", static_cast<int>(standings.size())},
                       {"endTime", start + kDuration},
                       {"serverTime", world.Now()}});
}

/// The rounds are numbered from 1 by the page. The next one is drawn and scored; one already played answers as it did,
/// so that a round sent again after a lost reply is scored once; one beyond the next is refused. Round 0 asks where
/// the player stands without playing. Only while the tournament runs.
Reply PlayRound(const Request& request, World& world) {
    const Json::Value body = OpenPageRequest(request, world, "a tournament round");
    const std::string player = body["userID"].asString();
    const std::int64_t start = LastStart(world);
    if (world.Now() < start || world.Now() > start + kDuration) throw Refusal("no tournament runs");
    const std::int64_t round = ToInt64(body["round"]);
    const std::string tournament = TournamentId(start) + "|" + player;
    const std::int64_t played = ToInt64(world.store.Get(kRounds, tournament)["rounds"]);
    if (round < 0 || round > played + 1) throw Refusal("a tournament round out of turn");
    Json::Value result;
    if (round == 0) {
        result = MakeObject();
    } else if (round <= played) {
        result = world.store.Get(kRounds, tournament + "|" + std::to_string(round));
    } else {
        result = DrawRound();
        world.store.Put(kRounds, tournament + "|" + std::to_string(round), result);
        world.store.Put(kRounds, tournament, MakeObject({{"rounds", round}}));
        const Json::Value score = world.store.Get(kScores, tournament);
        BookTournamentScore(world, player, ToInt64(score["win"]) + result["win"].asInt64());
    }
    result["round"] = round;
    result["rounds"] = std::max(played, round);
    result["stake"] = kRoundStake;
    const Json::Value standing = Standing(world, start, player);
    for (const std::string& member : standing.getMemberNames()) result[member] = standing[member];
    return {WriteJson(result)};
}

} // namespace

void RegisterDuelora(Registry& registry) {
    registry.AddMethod("Duelora.getTournamentdata", GetTournamentData);
    registry.AddMethod("Duelora.getData", GetData);
    registry.AddRoute("/duelora/round", PlayRound);
    registry.AddTimedStep(SettleEnded);
}

} // namespace server
