// The VIP club. Points are booked from the player's tier row, and the tier is the highest that the points reach.

#include "server/methods/Vip.h"

#include "server/Bookings.h"
#include "server/PlayerRecord.h"
#include "server/Registry.h"
#include "server/methods/PlayerBonuses.h"

namespace server {
namespace {

// Keeps each player's VIP status in the store under the player's key and derives the tier from the
// status points. Bookings from both signed methods and from other server code meet in WithPoints,
// which writes the status; the new tier is then copied into the player's record. Readers go
// through StatusOf.
constexpr char kVipStatus[] = "vipStatus";
constexpr std::int64_t kLargestCount = 1000;

// A player without a stored status reads as tier 0 with no points; nothing is written until the
// first booking.
Json::Value StatusOf(World& world, const std::string& playerKey) {
    const Json::Value status = world.store.Get(kVipStatus, playerKey);
    return status.isObject() ? status : MakeObject({{"tier", 0}, {"statusPoints", 0}, {"rewardPoints", 0}});
}

Json::Value TierRow(World& world, std::int64_t tier) {
    for (const Json::Value& row : world.data.Sheet("vipData")) {
        if (row.isObject() && ToInt64(row["tier"]) == tier) return row;
    }
    // An empty object rather than null, so callers can look up members without testing whether the
    // tier has a row.
    return MakeObject();
}

// Scans the whole sheet and keeps the largest tier, so the rows need no order. With tiers 1, 2 and
// 3 at 100, 500 and 900 points, 600 points give tier 2; below 100 the answer stays 0.
std::int64_t TierReachedWith(World& world, std::int64_t points) {
    std::int64_t tier = 0;
    for (const Json::Value& row : world.data.Sheet("vipData")) {
        if (row.isObject() && ToInt64(row["pointsRequired"]) <= points) tier = std::max(tier, ToInt64(row["tier"]));
    }
    return tier;
}

/// The status with the points added and the tier that they reach.
Json::Value WithPoints(World& world, const std::string& playerKey, std::int64_t statusPoints,
                       std::int64_t rewardPoints) {
    Json::Value status = StatusOf(world, playerKey);
    std::int64_t points = 0;
    std::int64_t rewards = 0;
    // Both sums are checked before anything is stored, so a refused booking leaves the old status
    // whole.
    if (__builtin_add_overflow(ToInt64(status["statusPoints"]), statusPoints, &points) ||
        __builtin_add_overflow(ToInt64(status["rewardPoints"]), rewardPoints, &rewards))
        throw Refusal("VIP points out of range");
    status["statusPoints"] = points;
    status["rewardPoints"] = rewards;
    // Worked out from the new total, not stepped up by one, so a single booking can cross several
    // tiers. Reward points play no part.
    status["tier"] = TierReachedWith(world, points);
    world.store.Put(kVipStatus, playerKey, status);
    return status;
}

/// The client starts on the record's copy of the tier, and falls back on it when the status cannot be fetched.
void CopyTierToRecord(World& world, const std::string& playerKey, const Json::Value& tier) {
    Json::Value record = world.store.Get(kPlayers, playerKey);
    if (!record.isObject()) throw Refusal("unknown player");
    // The tier goes in as JSON text inside the "S" member, not as a nested object.
    record["vipData_"] = MakeObject({{"S", WriteJson(MakeObject({{"tier", tier}}))}});
    world.store.Put(kPlayers, playerKey, record);
}

Json::Value AddPoints(const RpcCall& call, const Json::Value& statusPoints, const Json::Value& rewardPoints,
                      const char* countKey) {
    const std::int64_t count = ReadAmount(call.Signed(1)[countKey]["Value"]["N"], countKey);
    // The count multiplies the row's points: 3 at 50 points each books 150. Zero and negative
    // counts are refused, so a call can't turn an award into a deduction.
    if (count < 1 || count > kLargestCount) throw Refusal("count out of range");

    const std::string playerKey = call.Text(0);
    const Json::Value status =
        WithPoints(call.world, playerKey, ToInt64(statusPoints) * count, ToInt64(rewardPoints) * count);
    CopyTierToRecord(call.world, playerKey, status["tier"]);
    return MakeObject({{"status", "success"}});
}

// Read before the points are added, so an award follows the tier held before the booking, even
// when that booking lifts the player higher.
Json::Value CallersTierRow(const RpcCall& call) {
    return TierRow(call.world, ToInt64(StatusOf(call.world, call.Text(0))["tier"]));
}

} // namespace

std::int64_t VipTierOf(World& world, const std::string& playerKey) {
    return ToInt64(StatusOf(world, playerKey)["tier"]);
}

Json::Value VipTierRecord(World& world, const std::string& playerKey) {
    return TierRow(world, VipTierOf(world, playerKey));
}

// The status is stored at once, but the tier is only set on the caller's PlayerRecord, which isn't
// saved here.
void AddVipPoints(World& world, PlayerRecord& player, std::int64_t statusPoints, std::int64_t rewardPoints) {
    const Json::Value status = WithPoints(world, player.Key(), statusPoints, rewardPoints);
    player.SetDocument("vipData", MakeObject({{"tier", status["tier"]}}));
}

void RegisterVip(Registry& registry) {
    registry.AddMethod("Vip.getStatus", [](const RpcCall& call) {
        NoteVipTierTold(call);
        return MakeObject({{"data", StatusOf(call.world, call.Text(0))}});
    });
    // Each run adds points again, hence the OncePerSignature wrapper on both booking methods.
    registry.AddMethod("User.setVIPLevelUpStatusPoints", OncePerSignature(1, [](const RpcCall& call) {
                           const Json::Value tier = CallersTierRow(call);
                           return AddPoints(call, tier["statusPointsForLevelUp"], tier["rewardPointsForLevelUp"],
                                            "levelJump");
                       }));
    registry.AddMethod("User.setVIPCustomStatusPoints", OncePerSignature(1, [](const RpcCall& call) {
                           const Json::Value tier = CallersTierRow(call);
                           // The event name picks the award within the tier's row, so the same
                           // event can pay differently from tier to tier.
                           const std::string event = call.Signed(1)["event"]["Value"]["S"].asString();
                           return AddPoints(call, tier["extraStatusPointAwards"][event],
                                            tier["extraRewardPointAwards"][event], "count");
                       }));
}

} // namespace server
