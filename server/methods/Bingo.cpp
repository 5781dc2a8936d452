// The bingo rooms' saves: the rewards of a round and of the bonus spin wheel, booked into the player's record.

#include "server/Bookings.h"
#include "server/PlayerRecord.h"

#include <algorithm>

namespace server {
namespace {

constexpr char kPowerUps[] = "powerUps";
constexpr char kCollectibles[] = "collectibles";

/// Adds each count of the offsets to the record's power-ups, none below zero.
void AddPowerUps(PlayerRecord& player, const Json::Value& offsets) {
    if (!offsets.isObject()) return;
    Json::Value counts = player.Document(kPowerUps);
    if (!counts.isObject()) counts = MakeObject();
    for (const std::string& item : offsets.getMemberNames()) {
        const std::int64_t offset = ReadAmount(offsets[item], "the offset of " + item);
        std::int64_t count = 0;
        if (__builtin_add_overflow(ToInt64(counts[item]), offset, &count)) throw Refusal(item + " is out of range");
        count = std::max<std::int64_t>(0, count);
        counts[item] = std::to_string(count);
    }
    player.SetDocument(kPowerUps, counts);
}

void AddCollectibles(PlayerRecord& player, const Json::Value& ids) {
    if (!ids.isArray() || ids.empty()) return;
    Json::Value held = player.Document(kCollectibles);
    if (!held.isArray()) held = Json::Value(Json::arrayValue);
    for (const Json::Value& id : ids) held.append(id.isString() ? id.asString() : WriteJson(id));
    player.SetDocument(kCollectibles, held);
}

/// The level that the client worked out with the XP, kept so that the next fetch agrees with it.
void KeepLevel(PlayerRecord& player, const Json::Value& record) {
    if (record.isMember("level")) player.SetNumber("level", ToInt64(record["level"]));
    if (record.isMember("levelXPOffset")) player.SetNumber("levelXPOffset", ToInt64(record["levelXPOffset"]));
}

/// A figure of the record that may be left out, which then counts as 0.
std::int64_t Offset(const Json::Value& record, const char* name) {
    return record.isMember(name) ? ReadAmount(record[name], name) : 0;
}

Json::Value SaveBingoRewards(const RpcCall& call) {
    const Json::Value& rewards = call.Signed(1);
    if (!rewards.isObject()) throw Refusal("the rewards are not an object");
    const std::int64_t coins = Offset(rewards, "coinsOffset");
    const std::int64_t energy = Offset(rewards, "energyOffset");
    const std::int64_t xp = Offset(rewards, "XpOffset");
    if (coins < 0 || energy < 0 || xp < 0) throw Refusal("a reward cannot take anything away");
    PlayerRecord player(call);
    player.Add("coins", coins);
    player.Add("energy", energy);
    player.Add("xp", xp);
    AddPowerUps(player, rewards["PowerupsOffset"]);
    AddCollectibles(player, rewards["CollectiblesOffset"]);
    KeepLevel(player, rewards);
    player.Save();
    return Accepted(MakeObject({{"coins", player.Number("coins")}, {"roomId", rewards["roomId"]}}));
}

Json::Value SaveSpinWheelRewards(const RpcCall& call) {
    const Json::Value& record = call.Signed(1);
    if (!record.isObject()) throw Refusal("the rewards are not an object");
    PlayerRecord player(call);
    const std::int64_t coins = Offset(record, "coinsOffset");
    const std::int64_t energy = Offset(record, "energyOffset");
    const std::int64_t xp = Offset(record, "xpOffset");
    const std::int64_t initialPaidCoins = player.Number("paidCoins");
    player.Add("coins", coins);
    // A paid spin spends the bought coins first.
    if (coins < 0) player.SetNumber("paidCoins", std::max<std::int64_t>(0, initialPaidCoins + coins));
    player.Add("energy", energy);
    player.Add("xp", std::max<std::int64_t>(0, xp));
    AddPowerUps(player, record["powerupsOffset"]);
    KeepLevel(player, record);
    player.Save();
    return MakeObject(
        {{"status", "success"},
         {"coinsOffset", coins},
         {"initialPaidCoins", initialPaidCoins},
         {"energyOffset", energy},
         {"PowerupsOffset", record["powerupsOffset"].isObject() ? record["powerupsOffset"] : MakeObject()},
         {"xpOffset", xp}});
}

} // namespace

void RegisterBingo(Registry& registry) {
    registry.AddMethod("User.saveBingoRewardsV1", OncePerSignature(1, SaveBingoRewards));
    registry.AddMethod("User.saveSpinWheelRewards", OncePerSignature(1, SaveSpinWheelRewards));
}

} // namespace server
