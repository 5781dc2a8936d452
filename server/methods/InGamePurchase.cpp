// Items bought with coins inside a game. The server takes the price and gives the power-ups; a player who cannot pay
// is told "outofcredits" and keeps everything.

#include "server/Bookings.h"
#include "server/PlayerRecord.h"

namespace server {
namespace {

const Json::Value& RowOf(World& world, const char* sheet, const std::string& id) {
    for (const Json::Value& row : world.data.Sheet(sheet)) {
        if (!id.empty() && row["id"].asString() == id) return row;
    }
    return Json::Value::nullSingleton();
}

/// The power-ups are shared out as the reward's distribution says, the rest going to the first kind.
Json::Value AddPowerUps(Json::Value counts, const Json::Value& reward) {
    std::int64_t left = ReadCount(reward["count"], "reward count");
    const Json::Value& shares = reward["powerupDistribution"];
    const std::vector<std::string> kinds = shares.isObject() ? shares.getMemberNames() : std::vector<std::string>();
    for (const std::string& kind : kinds) {
        const std::int64_t share = std::min(ReadCount(shares[kind], "reward share"), left);
        counts[kind] = std::to_string(ToInt64(counts[kind]) + share);
        left -= share;
    }
    const std::string first = kinds.empty() ? "powerItem1" : kinds.front();
    if (left > 0) counts[first] = std::to_string(ToInt64(counts[first]) + left);
    return counts;
}

Json::Value BuyItem(const RpcCall& call) {
    const std::string itemId = call.Text(1);
    const Json::Value& item = RowOf(call.world, "inGameItems", itemId);
    const Json::Value& reward = item.isNull() ? item : RowOf(call.world, "powerUpRewards", item["r_id"].asString());
    if (reward.isNull()) return MakeObject({{"error", "no such item"}});

    PlayerRecord player(call);
    const std::int64_t price = ReadCount(item["sink_value"], "item price");
    if (player.Number("coins") < price) return MakeObject({{"error", "outofcredits"}});
    player.Add("coins", -price);
    const Json::Value counts = AddPowerUps(player.Document("powerUps"), reward);
    player.SetDocument("powerUps", counts);
    player.Save();
    call.world.Log("sold " + itemId + " for " + std::to_string(price) + " coins");
    return MakeObject(
        {{"id", itemId}, {"count", std::to_string(ReadCount(reward["count"], "reward count"))}, {"powerUps_", counts}});
}

} // namespace

void RegisterInGamePurchase(Registry& registry) { registry.AddMethod("InGamePurchase.updatePowerUpsV1", BuyItem); }

} // namespace server
