// The rewards club, a membership service of its own beside the player service: its tiers, its members by e-mail
// address, and their club points. Every write is signed with the club's time and its integrity key, and books once.
// A member belongs to the player who enrolled it, whom every call names in its query as the game's client does.

#include "server/Bookings.h"
#include "server/Digests.h"
#include "server/PlayerRecord.h"

#include <cmath>
#include <cstdlib>

namespace server {
namespace {

constexpr char kMembers[] = "rewardsClubMembers";
constexpr char kPurchases[] = "rewardsClubPurchases";
/// The member's player: the key that enrolled the address. Only that player reads or changes the member.
constexpr char kOwner[] = "player";
/// The club's "seed" must be one of its own times of the last day.
constexpr std::int64_t kSeedLifetime = 86400;

Json::Value TierTable() {
    Json::Value tiers(Json::arrayValue);
    const char* const kMaxPoints[] = {"1000", "5000", "20000", "50000", "100000"};
    for (int tier = 0; tier < 5; ++tier)
        tiers.append(MakeObject({{"id", std::to_string(tier)}, {"max_points", kMaxPoints[tier]}}));
    return tiers;
}

/// The record parameter, refused unless it is an object.
const Json::Value& Record(const RpcCall& call) {
    const Json::Value& record = call.Param(0);
    if (!record.isObject()) throw Refusal("a club record that is no object");
    return record;
}

/// The seed as a whole number of seconds, whether it came as a number or as text; refused when it is stale.
std::int64_t Seed(const RpcCall& call, const Json::Value& record) {
    const Json::Value& seed = record["seed"];
    const std::string text = seed.isString() ? seed.asString() : seed.isIntegral() ? seed.asString() : "";
    char* end = nullptr;
    const long long time = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') throw Refusal("a club seed that is no time");
    if (std::llabs(call.world.Now() - time) > kSeedLifetime) throw Refusal("a stale club seed");
    return time;
}

/// Checks the hash over the fields, the seed and the integrity key, each joined by "|".
void CheckHash(const RpcCall& call, std::vector<std::string> fields) {
    fields.push_back(call.world.Setting("rewardsClubIntegrityKey"));
    std::string text;
    for (const std::string& field : fields) text += (text.empty() ? "" : "|") + field;
    if (call.Text(1) != Md5(text)) throw Refusal("a club write with a wrong hash");
}

/// Club points as the client writes them, "%lf": never below nothing.
double Points(const Json::Value& record) {
    const std::string text = record["tarnwickPoints"].asString();
    char* end = nullptr;
    const double points = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(points) || points < 0)
        throw Refusal("club points \"" + text + "\"");
    return points;
}

/// The player whom the call's query names ("blob_id"), as the game's client names it on every call. Refuses a key that
/// the server never issued.
std::string Caller(const RpcCall& call) { return PlayerRecord(call, call.request.Query("blob_id")).Key(); }

/// The member at the address, null for none. Refuses a member of another player: the address is all that a club
/// call names, and anyone may know it.
Json::Value MemberOf(const RpcCall& call, const std::string& email) {
    const std::string caller = Caller(call);
    Json::Value member = call.world.store.Get(kMembers, email);
    if (!member.isNull() && member[kOwner].asString() != caller)
        throw Refusal("the club member " + email + " is not " + caller + "'s");
    return member;
}

/// The member's points with the points added, refused unless the sum is a figure.
double PointsAfter(const Json::Value& member, const Json::Value& record) {
    const double sum = member["tarnwickPoints"].asDouble() + Points(record);
    if (!std::isfinite(sum)) throw Refusal("club points beyond any figure");
    return sum;
}

// [EMAIL, null]: the member's record, or an empty one for an address that is no member.
Json::Value MemberRecord(const RpcCall& call) {
    Json::Value member = MemberOf(call, call.Text(0));
    if (member.isNull()) return Accepted(Json::Value(Json::objectValue));
    member.removeMember(kOwner);
    return Accepted(member);
}

// [{"email", "firstName", "lastName", "gender", "tarnwickPoints", "seed"}, HASH, null]
Json::Value SaveMembership(const RpcCall& call) {
    const Json::Value& record = Record(call);
    const std::int64_t seed = Seed(call, record);
    CheckHash(call, {record["email"].asString(), record["firstName"].asString(), record["lastName"].asString(),
                     record["gender"].asString(), record["tarnwickPoints"].asString(), std::to_string(seed)});
    return BookOnce(call, "club membership " + call.Text(1), [&] {
        const std::string email = record["email"].asString();
        Json::Value member = MemberOf(call, email);
        if (member.isNull()) {
            member = MakeObject({{"joiningDate", Json::Int64{call.world.Now()}}, {kOwner, Caller(call)}});
        }
        for (const char* name : {"firstName", "lastName", "gender"}) member[name] = record[name];
        member["tarnwickPoints"] = PointsAfter(member, record);
        call.world.store.Put(kMembers, email, member);
        return Accepted();
    });
}

// [{"email", "tarnwickPoints", "seed"}, HASH, null]: adds the points to the member's.
Json::Value UpdatePoints(const RpcCall& call) {
    const Json::Value& record = Record(call);
    const std::int64_t seed = Seed(call, record);
    CheckHash(call, {record["email"].asString(), record["tarnwickPoints"].asString(), std::to_string(seed)});
    return BookOnce(call, "club points " + call.Text(1), [&] {
        const std::string email = record["email"].asString();
        Json::Value member = MemberOf(call, email);
        if (member.isNull()) throw Refusal("club points for no member");
        member["tarnwickPoints"] = PointsAfter(member, record);
        call.world.store.Put(kMembers, email, member);
        return Accepted();
    });
}

// [{"email", "appid", "item", "amount", "platform", "seed"}, HASH, null]
Json::Value ReportPurchase(const RpcCall& call) {
    const Json::Value& record = Record(call);
    const std::int64_t seed = Seed(call, record);
    CheckHash(call, {record["email"].asString(), record["appid"].asString(), record["item"].asString(),
                     record["amount"].asString(), record["platform"].asString(), std::to_string(seed)});
    return BookOnce(call, "club purchase " + call.Text(1), [&] {
        if (MemberOf(call, record["email"].asString()).isNull()) throw Refusal("a club purchase for no member");
        call.world.store.Put(kPurchases, call.Text(1), record);
        return Accepted();
    });
}

} // namespace

void RegisterRewardsClub(Registry& registry) {
    registry.AddMethod("GameData.getTRCGameData", [](const RpcCall&) {
        return Accepted(MakeObject({{"content", MakeObject({{"tierData", TierTable()}})}}));
    });
    registry.AddMethod("TarnwickRewardClub.getTarnwickRewards", MemberRecord);
    registry.AddMethod("TarnwickRewardClub.getServerTime", [](const RpcCall& call) {
        return Accepted(MakeObject({{"currentTime", Json::Int64{call.world.Now()}}}));
    });
    registry.AddMethod("TarnwickRewardClub.setTarnwickRewards", SaveMembership);
    registry.AddMethod("TarnwickRewardClub.updateTarnwickRewards", UpdatePoints);
    registry.AddMethod("TarnwickPurchases.updatePurchase", ReportPurchase);
}

} // namespace server
