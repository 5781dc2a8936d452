// The weekly sweepstakes. A week's draw opens on Sunday at midnight UTC and takes entries for six days. On Saturday the
// entrants wait for the draw (their cooldown); at the next midnight the winner is drawn, the entrants' results fall due
// and the next week's draw opens. A result stays due until the player deletes the entry. Everything follows the
// server's clock, so moving it walks a player through the week.

#include "server/methods/Sweepstakes.h"

#include "server/EmailAccounts.h"
#include "server/PlayerRecord.h"

#include <ctime>

namespace server {
namespace {

constexpr std::int64_t kSweepstakesSecondsPerDay = 24 * 60 * 60;
constexpr std::int64_t kSecondsPerWeek = 7 * kSweepstakesSecondsPerDay;
/// Sunday, 4 January 1970.
constexpr std::int64_t kFirstSunday = 3 * kSweepstakesSecondsPerDay;
constexpr std::int64_t kEntryDays = 6;
/// House winners claim their prize this long after the draw.
constexpr std::int64_t kClaimDays = 3;
/// How many past draws the list of previous winners shows.
constexpr std::int64_t kListedDraws = 10;
constexpr char kPrize[] = "500";
constexpr char kPending[] = "Pending";

constexpr char kEntry[] = "sweepstakesEntry";
constexpr char kEntrants[] = "sweepstakesEntrants";
constexpr char kDraws[] = "sweepstakesDraws";
constexpr char kControls[] = "sweepstakesControls";
constexpr char kHouse[] = "house";

constexpr char kSignedUp[] = "success";
constexpr char kDuplicate[] = "duplicateId";
constexpr char kClosed[] = "entriesClosed";

struct HouseEntrant {
    const char* name;
    const char* userId;
};

/// The house's own entrants, who keep the draw going when few players enter. Their ids are social-network ids, so
/// that their pictures come from the picture route.
constexpr HouseEntrant kHouseEntrants[] = {
    {"Marina Lopez", "FB_100000201"}, {"Theo Brandt", "FB_100000202"},  {"Priya Nair", "FB_100000203"},
    {"Jonas Weber", "FB_100000204"},  {"Keala Kahale", "FB_100000205"}, {"Sam O'Neill", "FB_100000206"},
};

struct Week {
    std::int64_t number = 0;

    static Week At(std::int64_t time) {
        const std::int64_t since = time - kFirstSunday;
        return {since >= 0 ? since / kSecondsPerWeek : (since - kSecondsPerWeek + 1) / kSecondsPerWeek};
    }
    std::int64_t Start() const { return kFirstSunday + number * kSecondsPerWeek; }
    std::int64_t EntriesClose() const { return Start() + kEntryDays * kSweepstakesSecondsPerDay; }
    std::int64_t DrawTime() const { return Start() + kSecondsPerWeek; }
    std::string Key() const { return std::to_string(number); }
};

/// "MM/DD/YYYY" in UTC.
std::string DateText(std::int64_t time) {
    const std::time_t seconds = time;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%m/%d/%Y", &parts);
    return text;
}

/// As the winners list and the result name a player to everyone: the social-network id when the record has one.
std::string PublicId(const PlayerRecord& player) {
    const std::string socialId = player.Text("fbId");
    return socialId.empty() ? "TW_" + PublicName(player.Key()) : "FB_" + socialId;
}

std::string EntrantName(const Json::Value& entry) {
    const std::string last = entry["lastName"].asString();
    return entry["firstName"].asString() + (last.empty() ? "" : " " + last);
}

std::string ChosenWinner(World& world) { return world.store.Get(kControls, "winner").asString(); }

/// The draw of a week whose entries have closed, made the first time that it is asked for and kept.
Json::Value Draw(World& world, const Week& week) {
    Json::Value draw = world.store.Get(kDraws, week.Key());
    if (!draw.isNull()) return draw;
    Json::Value entrants = world.store.Get(kEntrants, week.Key());
    if (!entrants.isArray()) entrants = Json::arrayValue;
    const Json::ArrayIndex players = entrants.size();
    for (const HouseEntrant& house : kHouseEntrants)
        entrants.append(MakeObject({{"name", house.name}, {"userId", house.userId}}));

    const std::string chosen = ChosenWinner(world);
    // Knuth's multiplicative hash spreads consecutive weeks over the entrants.
    Json::ArrayIndex index =
        static_cast<Json::ArrayIndex>((static_cast<std::uint64_t>(week.number) * 2654435761U) % entrants.size());
    if (chosen == kHouse) index = players + index % std::size(kHouseEntrants);
    for (Json::ArrayIndex at = 0; at < players && !chosen.empty(); ++at) {
        if (entrants[at]["player"].asString() == chosen) index = at;
    }
    const Json::Value& winner = entrants[index];
    const bool isHouse = index >= players;
    draw = MakeObject({{"draw", DateText(week.DrawTime())},
                       {"name", winner["name"]},
                       {"win", kPrize},
                       {"claimed", kPending},
                       {"userId", winner["userId"]},
                       {"player", isHouse ? std::string() : winner["player"].asString()}});
    if (isHouse) draw["claimedAt"] = Json::Int64(week.DrawTime() + kClaimDays * kSweepstakesSecondsPerDay);
    world.store.Put(kDraws, week.Key(), draw);
    world.Log("sweepstakes week " + week.Key() + " won by " + winner["name"].asString());
    return draw;
}

/// As the client lists it: the claim date once the prize has been claimed.
Json::Value Listed(const Json::Value& draw, std::int64_t now) {
    Json::Value row = MakeObject({{"draw", draw["draw"]},
                                  {"name", draw["name"]},
                                  {"win", draw["win"]},
                                  {"claimed", draw["claimed"]},
                                  {"userId", draw["userId"]}});
    if (draw.isMember("claimedAt") && draw["claimedAt"].asInt64() <= now)
        row["claimed"] = DateText(draw["claimedAt"].asInt64());
    return row;
}

/// Addresses compare in the form that the server keeps them in, so that blanks or capitals make no second entrant.
bool IsAddressEntered(const Json::Value& entrants, const std::string& email) {
    for (const Json::Value& entrant : entrants) {
        if (EmailKey(entrant["email"].asString()) == EmailKey(email)) return true;
    }
    return false;
}

/// Enters the player into this week's draw; the message says how it went.
std::string SignUp(const RpcCall& call, PlayerRecord& player, const Week& week, const Json::Value& form) {
    const std::string email = form["email"].isString() ? EmailKey(form["email"].asString()) : "";
    if (!form["firstName"].isString() || form["firstName"].asString().empty() || email.empty())
        throw Refusal("a sweepstakes entry without a first name or an address");
    if (call.world.Now() >= week.EntriesClose()) return kClosed;
    Json::Value entrants = call.world.store.Get(kEntrants, week.Key());
    if (!entrants.isArray()) entrants = Json::arrayValue;
    const Json::Value previous = player.Document(kEntry);
    if (previous.isMember("week") && previous["week"].asInt64() == week.number) return kDuplicate;
    if (IsAddressEntered(entrants, email)) return kDuplicate;

    Json::Value entry = MakeObject({{"week", Json::Int64(week.number)},
                                    {"firstName", form["firstName"]},
                                    {"lastName", form["lastName"].asString()},
                                    {"email", email}});
    if (previous.isMember("week"))
        call.world.Log("sweepstakes entry of week " + previous["week"].asString() +
                       " replaced before its result was seen");
    player.SetDocument(kEntry, entry);
    player.Save();
    entrants.append(MakeObject(
        {{"player", player.Key()}, {"name", EntrantName(entry)}, {"email", email}, {"userId", PublicId(player)}}));
    call.world.store.Put(kEntrants, week.Key(), entrants);
    return kSignedUp;
}

Json::Value Status(World& world, const PlayerRecord& player, const Week& week) {
    const std::int64_t now = world.Now();
    const Json::Value entry = player.Document(kEntry);
    const bool entered = entry.isMember("week");
    const Week enteredWeek{entry["week"].asInt64()};
    const bool open = now < week.EntriesClose();
    const bool enrolled = entered && enteredWeek.number == week.number;
    const bool resultDue = entered && enteredWeek.number < week.number;
    const Json::Value draw = Draw(world, resultDue ? enteredWeek : Week{week.number - 1});

    Json::Value data = MakeObject({
        {"rewardTime", Json::Int64(week.DrawTime())},
        {"remainingTime", Json::Int64(open ? week.EntriesClose() : week.DrawTime())},
        {"isEnabled", enrolled ? 0 : 1},
        {"cooldownTimeEnabled", enrolled && !open},
        {"isPopupShown", resultDue},
        {"isWinner", resultDue && draw["player"].asString() == player.Key()},
        {"isRewardHistoryEnabled", 1},
        {"isSweepstakesNextWeekEnabled", open},
    });
    data["winnerInfo"] = MakeObject({{"Name", draw["name"]}, {"userId", draw["userId"]}});
    return data;
}

// ["PLAYER", FORM, "true" or "false", PLATFORM, VERSION]: the form, an empty object unless signing up, comes signed.
Json::Value GetStatus(const RpcCall& call) {
    PlayerRecord player(call);
    const Week week = Week::At(call.world.Now());
    const Json::Value& form = call.Signed(1);
    const bool signingUp = call.Text(2) == "true";
    const std::string message = signingUp ? SignUp(call, player, week, form) : "";
    Json::Value reply = Accepted(Status(call.world, player, week));
    reply["message"] = message;
    return reply;
}

// [{"userId": "PLAYER"}], signed: forgets the player's finished entry, not one of the running week.
Json::Value DeleteEntry(const RpcCall& call) {
    PlayerRecord player(call, call.Signed(0)["userId"].asString());
    const Json::Value entry = player.Document(kEntry);
    if (entry.isMember("week") && entry["week"].asInt64() < Week::At(call.world.Now()).number) {
        player.SetDocument(kEntry, MakeObject());
        player.Save();
    }
    return Accepted();
}

// The winners of the last ten draws, newest first.
Json::Value RewardHistory(const RpcCall& call) {
    const std::int64_t now = call.world.Now();
    const Week current = Week::At(now);
    Json::Value rows = Json::arrayValue;
    for (std::int64_t back = 1; back <= kListedDraws; ++back)
        rows.append(Listed(Draw(call.world, {current.number - back}), now));
    return Accepted(rows);
}

} // namespace

void SetSweepstakesWinner(World& world, const std::string& winner) { world.store.Put(kControls, "winner", winner); }

std::int64_t SweepstakesWeekStart(std::int64_t time) { return Week::At(time).Start(); }

void RegisterSweepstakes(Registry& registry) {
    registry.AddMethod("User.getSweeptakesStatus", GetStatus);
    registry.AddMethod("User.deleteSweeptakesInfo", DeleteEntry);
    registry.AddMethod("User.getRewardHistory", RewardHistory);
}

} // namespace server
