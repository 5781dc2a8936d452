// The player's record: fetches, both kinds of save, and the small requests that change one part of it.

#include "server/Bookings.h"
#include "server/PlayerRecord.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace server {
namespace {

constexpr char kPlayerRewardPoints[] = "rewardPoints";
/// The XP earned towards the next mall point.
constexpr char kRewardPointsXp[] = "rewardPointsXp";
/// Play earns mall points: one for each this many XP.
constexpr std::int64_t kXpPerRewardPoint = 20;

/// A delta save adds to these, and replaces every other attribute.
const std::set<std::string> kBalances = {"coins", "paidCoins", "xp", "energy", "paidEnergy"};

/// The wrapped attributes of a save, without the session that it came from.
Json::Value SavedAttributes(Json::Value save) {
    if (!save.isObject()) throw Refusal("the save is not an object");
    save.removeMember("sessionId");
    return save;
}

/// The XP that a save adds earns the player mall points; what falls short of the next point waits for the next save.
/// XP taken away takes back the points that it earned, and what the points held cannot cover is owed by the next XP,
/// so that the points always follow the net XP.
void EarnRewardPoints(PlayerRecord& player, std::int64_t xp) {
    std::int64_t toward = 0;
    if (__builtin_add_overflow(player.Number(kRewardPointsXp), xp, &toward)) throw Refusal("xp is out of range");
    // Rounded down, also below zero.
    const std::int64_t earned = toward / kXpPerRewardPoint - (toward % kXpPerRewardPoint < 0 ? 1 : 0);
    const std::int64_t points = std::max(earned, -player.Number(kPlayerRewardPoints));
    player.Add(kPlayerRewardPoints, points);
    player.SetNumber(kRewardPointsXp, toward - points * kXpPerRewardPoint);
}

Json::Value GetData(const RpcCall& call) {
    PlayerRecord player(call);
    // Each fetch is a login: the game counts the player's days from joining to the latest one.
    player.SetNumber("lastLogin", call.world.Now());
    player.Save();
    return Accepted(player.Attributes());
}

/// A save's attribute that only the server writes is left as the server has it, and the reply names the server's own
/// value, or nothing where it has none, so that the client's baseline agrees with the server. The log says so.
bool KeepServersOwn(const RpcCall& call, const PlayerRecord& player, Json::Value& reply, const std::string& name,
                    const char* save) {
    if (!IsKeptByServer(name)) return false;
    const Json::Value& kept = player.Attributes()[name];
    if (reply[name]["Value"] != kept)
        call.world.Log(std::string(save) + " of " + player.Key() + " left " + name + " as the server keeps it");
    if (kept.isNull()) {
        reply.removeMember(name);
    } else {
        reply[name]["Value"] = kept;
    }
    return true;
}

/// Echoes only what was sent: the coins in this reply would make the client count a delta in flight twice.
///
/// A full save carries no signature. It sets the balances of a new record, whose first save brings the client's
/// starting figures; afterwards balances move only by the server's own bookings and the signed deltas, and a full
/// save's figure for one is kept out of the record and out of the echo, so that the client's baseline keeps the
/// server's figure and any difference of its own goes out in its next delta. Whether a save is the first is the
/// server's own knowledge, which no attribute of a save changes.
Json::Value SetData(const RpcCall& call) {
    PlayerRecord player(call);
    const bool isFirstSave = !player.HasBeenSaved();
    Json::Value saved = SavedAttributes(call.Param(1));
    for (const std::string& name : saved.getMemberNames()) {
        if (!saved[name].isObject() || !saved[name]["Value"].isObject())
            throw WrongParameter("parameter 1 member " + name, "an object with a typed value");
        if (KeepServersOwn(call, player, saved, name, "a full save")) continue;
        const Json::Value& typed = saved[name]["Value"];
        if (kBalances.contains(name) && !isFirstSave) {
            if (typed["N"] != player.Text(name)) {
                call.world.Log("a full save of " + player.Key() + " left " + name + " at " + player.Text(name) +
                               ", not " + WriteJson(typed));
            }
            saved.removeMember(name);
            continue;
        }
        if (kBalances.contains(name)) ReadCount(typed["N"], name);
        player.SetAttribute(name, typed);
    }
    player.MarkSaved();
    player.Save();
    return Accepted(saved);
}

Json::Value ApplyDelta(const RpcCall& call) {
    PlayerRecord player(call);
    Json::Value reply = SavedAttributes(call.Signed(1));
    for (const std::string& name : reply.getMemberNames()) {
        if (KeepServersOwn(call, player, reply, name, "a delta save")) continue;
        const Json::Value& typed = reply[name]["Value"];
        if (!kBalances.contains(name)) {
            player.SetAttribute(name, typed);
            continue;
        }
        const std::int64_t amount = ReadAmount(typed["N"], name);
        player.Add(name, amount);
        if (name == "xp") EarnRewardPoints(player, amount);
    }
    player.Save();
    reply["status"] = "success";
    return reply;
}

Json::Value PayReimbursement(const RpcCall& call) {
    PlayerRecord player(call);
    const std::int64_t coins = std::max<std::int64_t>(player.Number("reimbursement"), 0);
    player.Add("coins", coins);
    player.SetNumber("reimbursement", 0);
    player.Save();
    return MakeObject({{"offset", std::to_string(coins)}});
}

/// The request names how many of each power-up were used.
Json::Value SinkPowerUps(const RpcCall& call) {
    PlayerRecord player(call);
    const Json::Value& used = call.Signed(1);
    Json::Value counts = player.Document("powerUps");
    if (!used.isObject()) throw Refusal("the power-ups used are not an object");
    for (const std::string& item : used.getMemberNames()) {
        const std::int64_t taken = ReadCount(used[item], "the " + item + " used");
        const std::int64_t held = ToInt64(counts[item]);
        counts[item] = std::to_string(held > taken ? held - taken : 0);
    }
    player.SetDocument("powerUps", counts);
    player.Save();
    return MakeObject({{"powerUps_", counts}, {"powerUpsOffset", used}, {"paidPowerUpsOffset", MakeObject()}});
}

Json::Value PointsReply(const Json::Value& added, std::int64_t total) {
    return Accepted(MakeObject({{"rewardPoint", added}, {"totalPoints", total}}));
}

Json::Value AddRewardPoints(const RpcCall& call) {
    PlayerRecord player(call);
    player.Add(kPlayerRewardPoints, ReadCount(call.Param(1), "reward points"));
    player.Save();
    return PointsReply(call.Param(1), player.Number(kPlayerRewardPoints));
}

Json::Value ResetRewardPoints(const RpcCall& call) {
    PlayerRecord player(call, call.request.Query("blob_id"));
    player.SetNumber(kPlayerRewardPoints, 0);
    player.Save();
    return PointsReply(0, 0);
}

/// A handler that keeps one parameter of the call in the record.
Registry::Method Remember(const char* attribute, std::size_t parameter) {
    return [=](const RpcCall& call) {
        PlayerRecord player(call);
        const Json::Value& value = call.Param(parameter);
        player.SetText(attribute, value.isString() ? value.asString() : WriteJson(value));
        player.Save();
        return Accepted();
    };
}

Json::Value SubscribeEmail(const RpcCall& call) {
    CheckDigest(call, 2, {call.Text(0), call.Text(1)});
    return Remember("emailOptOut", 1)(call);
}

} // namespace

void RegisterPlayer(Registry& registry) {
    registry.AddMethod("User.getData", GetData);
    registry.AddMethod("User.setData", SetData);
    registry.AddMethod("User.setOffsetDataWithHashing", OncePerSignature(1, ApplyDelta));
    registry.AddMethod("User.getServerTime", [](const RpcCall& call) {
        return Accepted(MakeObject({{"time", call.world.Now()}}));
    });
    registry.AddMethod("User.addReimbursement", PayReimbursement);
    registry.AddMethod("User.sinkPowerups", OncePerSignature(1, SinkPowerUps));
    registry.AddMethod("User.setRewardPoints", AddRewardPoints);
    registry.AddMethod("User.unsetRewardPoints", ResetRewardPoints);
    registry.AddMethod("User.getRewardPoints",
                       [](const RpcCall& call) { return Accepted(PlayerRecord(call).Number(kPlayerRewardPoints)); });
    registry.AddMethod("User.setCurrentLevel", Remember("currentLevel", 3));
    registry.AddMethod("User.setApnsKey", Remember("pushToken", 2));
    registry.AddMethod("User.isSubscriptionInteruptedShown", Remember("isSubscriptionInteruptedShown", 3));
    registry.AddMethod("Privacy.setGDPR", Remember("gdprChoice", 3));
    registry.AddMethod("LeanPlum.subscribeEmail", SubscribeEmail);
}

} // namespace server
