// The daily challenges: the day's quest sets and the week's mega challenge, from the data file "dailyChallenge". A
// player's progress lives in the record's "dailyChallengeDetails", which the client changes and saves; each new day
// gives the player the day's sets afresh, and each new week a new mega challenge. The record also carries a copy of
// the mega challenge at its top, which the client reads for its gate.

#include "server/methods/DailyChallenges.h"

#include "server/PlayerRecord.h"
#include "server/Registry.h"

#include <algorithm>

namespace server {
namespace {

constexpr char kPlan[] = "dailyChallenge";
constexpr char kDetails[] = "dailyChallengeDetails";
constexpr char kMega[] = "megaChallenge";
/// Not part of the client's record: the ends of the player's day and week, in seconds.
constexpr char kDayEnd[] = "dailyChallengeDayEnd";
constexpr char kWeekEnd[] = "dailyChallengeWeekEnd";
/// Not part of the client's record either: the end of the week whose prize a daily bonus has paid, and how many prizes
/// of weeks gone by, their meters full, are still owed. A meter filled on a week's last day says "Come back next
/// week", so a new week's challenge must not take away the prize that no daily bonus has paid yet.
constexpr char kPrizeWeekEnd[] = "dailyChallengePrizeWeekEnd";
constexpr char kPrizesOwed[] = "dailyChallengePrizesOwed";
constexpr std::int64_t kMegaReached = 1;
constexpr char kMegaCollected[] = "3";
constexpr int kDefaultPrizeMultiplier = 2;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 7 * kDay;

/// Every player's day and week end together, at multiples of their length from the start of the clock.
std::int64_t PeriodEnd(std::int64_t now, std::int64_t length) { return (now / length + 1) * length; }

std::int64_t Length(const Json::Value& plan, const char* key, std::int64_t fallback) {
    const std::int64_t length = ToInt64(plan[key]);
    return length > 0 ? length : fallback;
}

Json::Value NewMegaChallenge() { return MakeObject({{"status", "0"}, {"currentPoints", "0"}}); }

/// Whether the mega challenge of the week that the record was last given has its meter full and its prize unpaid.
bool HasUnpaidPrize(const Json::Value& plan, const PlayerRecord& player, const Json::Value& mega) {
    if (!mega.isObject() || player.Number(kWeekEnd) == 0) return false;
    const bool reached = ToInt64(mega["status"]) == kMegaReached &&
                         ToInt64(mega["currentPoints"]) >= std::max<std::int64_t>(ToInt64(plan["megaPoints"]), 1);
    return reached && player.Number(kPrizeWeekEnd) != player.Number(kWeekEnd);
}

Json::Value NewDay(const Json::Value& plan, const Json::Value& mega, std::int64_t now) {
    Json::Value sets(Json::arrayValue);
    for (const Json::Value& set : plan["questSets"]) sets.append(MakeObject({{"id", set.asString()}, {"st", "0"}}));
    return MakeObject({{"activeQuests", sets},
                       {"objectiveDetails", MakeObject()},
                       {"lastSavedTime", std::to_string(now * 1000)},
                       {kMega, mega}});
}

/// Gives the player today's sets and this week's mega challenge, when they are not theirs yet.
Json::Value StartDay(PlayerRecord& player, const Json::Value& plan, std::int64_t now) {
    const std::int64_t dayEnd = PeriodEnd(now, Length(plan, "dayLength", kDay));
    const std::int64_t weekEnd = PeriodEnd(now, Length(plan, "weekLength", kWeek));
    Json::Value details = player.Document(kDetails);
    if (!details.isObject()) details = MakeObject();
    Json::Value mega = details[kMega].isObject() ? details[kMega] : NewMegaChallenge();
    if (player.Number(kWeekEnd) != weekEnd) {
        if (HasUnpaidPrize(plan, player, mega)) player.SetNumber(kPrizesOwed, player.Number(kPrizesOwed) + 1);
        mega = NewMegaChallenge();
    }
    if (player.Number(kDayEnd) != dayEnd || player.Number(kWeekEnd) != weekEnd) details = NewDay(plan, mega, now);
    details[kMega] = mega;
    player.SetNumber(kDayEnd, dayEnd);
    player.SetNumber(kWeekEnd, weekEnd);
    player.SetDocument(kDetails, details);
    player.SetDocument(kMega, mega);
    player.Save();
    return details;
}

Json::Value DayBlock(const Json::Value& plan, const Json::Value& details, std::int64_t now) {
    const std::int64_t dayEnd = PeriodEnd(now, Length(plan, "dayLength", kDay));
    const std::int64_t weekEnd = PeriodEnd(now, Length(plan, "weekLength", kWeek));
    Json::Value quests(Json::arrayValue);
    for (const Json::Value& quest : plan["quests"]) quests.append(MakeObject({{"id", quest}, {"endTime", dayEnd}}));
    const Json::Value& mega = details[kMega];
    const Json::Value megaBlock = MakeObject({{"points", plan["megaPoints"]},
                                              {"currentPoints", ToInt64(mega["currentPoints"])},
                                              {"status", ToInt64(mega["status"])},
                                              {"rewardType", plan["megaReward"]},
                                              {"endTime", weekEnd}});
    Json::Value block = MakeObject({{"activeQuests", quests}});
    block[kMega] = megaBlock;
    return block;
}

const Json::Value* FindRow(const Json::Value& sheet, const std::string& id) {
    for (const Json::Value& row : sheet) {
        if (row["id"] == id) return &row;
    }
    return nullptr;
}

/// The swap of a challenge: this server offers no other challenge, so the day stays as it is.
Json::Value SkipDailyChallenge(const RpcCall& call) {
    PlayerRecord player(call);
    const Json::Value& plan = call.world.data.File(kPlan);
    const std::int64_t now = call.world.Now();
    const Json::Value details = StartDay(player, plan, now);
    return MakeObject({{"status", true}, {"data", MakeObject()}, {"dailyChallengeData", DayBlock(plan, details, now)}});
}

} // namespace

bool AsksForDailyChallenges(const RpcCall& call) {
    const std::string asked = call.Text(0);
    return asked == "dailyChallenge" || asked == "dailyChallengeRefresh";
}

// The player is named by the second parameter.
Json::Value DailyChallengeEvents(const RpcCall& call) {
    PlayerRecord player(call, call.Text(1));
    const Json::Value& plan = call.world.data.File(kPlan);
    if (!plan.isObject()) return MakeObject({{"status", false}, {"events", Json::arrayValue}});
    const std::int64_t now = call.world.Now();
    const Json::Value details = StartDay(player, plan, now);
    Json::Value events(Json::arrayValue);
    events.append(MakeObject({{"dailyChallengeData", DayBlock(plan, details, now)}}));
    return MakeObject({{"status", true}, {"events", events}});
}

bool CompleteDailyChallenge(World& world, const std::string& playerKey, const std::string& questId) {
    const Json::Value& plan = world.data.File(kPlan);
    const Json::Value& planned = plan["quests"];
    if (!planned.isArray() || std::find(planned.begin(), planned.end(), Json::Value(questId)) == planned.end())
        return false;
    const Json::Value* quest = FindRow(world.data.Sheet("Quests"), questId);
    if (!quest) return false;
    Json::Value reached(Json::objectValue);
    for (const Json::Value& listId : (*quest)["objectiveLists"]) {
        const Json::Value* list = FindRow(world.data.Sheet("ObjectiveLists"), listId.asString());
        if (!list) return false;
        for (const Json::Value& objectiveId : (*list)["objectives"]) {
            const Json::Value* objective = FindRow(world.data.Sheet("Objectives"), objectiveId.asString());
            if (!objective) return false;
            reached[objectiveId.asString()] =
                MakeObject({{"ct", std::to_string(ToInt64((*objective)["count"]))}, {"status", "1"}});
        }
    }
    if (reached.empty()) return false;

    PlayerRecord player(world, playerKey);
    Json::Value details = StartDay(player, plan, world.Now());
    for (const std::string& objective : reached.getMemberNames())
        details["objectiveDetails"][objective] = reached[objective];
    details["lastSavedTime"] = std::to_string(world.Now() * 1000);
    player.SetDocument(kDetails, details);
    player.SetDocument("DCInfoPopupShown", true);
    player.Save();
    return true;
}

int WeeklyPrizeMultiplier(World& world, const PlayerRecord& player) {
    const Json::Value& plan = world.data.File(kPlan);
    if (!plan.isObject()) return 1;
    if (player.Number(kPrizesOwed) < 1 && !HasUnpaidPrize(plan, player, player.Document(kDetails)[kMega])) return 1;
    const std::int64_t multiplier = plan.isMember("megaMultiplier") ? ToInt64(plan["megaMultiplier"]) : 0;
    return multiplier >= 2 ? static_cast<int>(multiplier) : kDefaultPrizeMultiplier;
}

void TakeWeeklyPrize(World& world, PlayerRecord& player) {
    if (!HasUnpaidPrize(world.data.File(kPlan), player, player.Document(kDetails)[kMega])) {
        player.SetNumber(kPrizesOwed, std::max<std::int64_t>(player.Number(kPrizesOwed) - 1, 0));
        return;
    }
    player.SetNumber(kPrizeWeekEnd, player.Number(kWeekEnd));
    Json::Value details = player.Document(kDetails);
    details[kMega]["status"] = kMegaCollected;
    player.SetDocument(kDetails, details);
    Json::Value mega = player.Document(kMega);
    if (mega.isObject()) {
        mega["status"] = kMegaCollected;
        player.SetDocument(kMega, mega);
    }
}

void RegisterDailyChallenges(Registry& registry) {
    registry.AddMethod("TimeEventData.skipDailyChallenge", SkipDailyChallenge);
}

} // namespace server
