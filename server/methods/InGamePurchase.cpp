// Items and power-up packs bought with coins inside a game. The server takes the price and gives the power-ups, an
// item once for each request id that the client sends, a pack at each call; a player who cannot pay is told so and
// keeps everything.

#include "server/Bookings.h"
#include "server/PlayerRecord.h"

#include <algorithm>
#include <cctype>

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

/// The client's id of one item's purchase: its repeats are answered as the first one was. One without it is refused.
std::string RequestId(const RpcCall& call) {
    const std::string id = call.Param(2).isString() ? call.Param(2).asString() : "";
    const bool wellFormed = !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
    });
    if (!wellFormed) throw Refusal("a coin purchase without a well-formed request id: \"" + id + "\"");
    return id;
}

Json::Value AddCounts(Json::Value counts, const Json::Value& items) {
    for (const std::string& kind : items.isObject() ? items.getMemberNames() : std::vector<std::string>()) {
        counts[kind] = std::to_string(ToInt64(counts[kind]) + ReadCount(items[kind], "pack item count"));
    }
    return counts;
}

// ["PLAYER", "ITEM", "REQUEST"]
Json::Value BuyItem(const RpcCall& call) {
    const std::string itemId = call.Text(1);
    return BookOnce(call, "item " + RequestId(call), [&] {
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
        return MakeObject({{"id", itemId},
                           {"count", std::to_string(ReadCount(reward["count"], "reward count"))},
                           {"powerUps_", counts}});
    });
}

// ["PLAYER", "PACK"]: a pack of the sheet "powerUpPacks" at its price in coins. A pack sold in the store ("credit") is
// paid for there, never here. Each call is a purchase: the client never sends one twice, as its transport repeats no
// request and a lost answer is settled by the player's record, so a second call is a second purchase of the pack.
Json::Value BuyPack(const RpcCall& call) {
    const std::string packId = call.Text(1);
    const Json::Value& pack = RowOf(call.world, "powerUpPacks", packId);
    PlayerRecord player(call);
    if (pack.isNull() || pack["type"].asString() == "credit") {
        call.world.Log("refused the power-up pack \"" + packId + "\"");
        return MakeObject({{"status", "failed"}, {"error", "no such pack"}});
    }
    const std::int64_t price = ReadCount(pack["value"], "pack price");
    if (player.Number("coins") < price) return MakeObject({{"status", "failed"}, {"error", "outofcredits"}});
    player.Add("coins", -price);
    const Json::Value counts = AddCounts(player.Document("powerUps"), pack["powerups"]);
    player.SetDocument("powerUps", counts);
    player.Save();
    call.world.Log("sold the pack " + packId + " for " + std::to_string(price) + " coins");
    return MakeObject({{"status", "success"}, {"powerUps_", counts}});
}

} // namespace

void RegisterInGamePurchase(Registry& registry) {
    registry.AddMethod("InGamePurchase.updatePowerUpsV1", BuyItem);
    registry.AddMethod("InGamePurchase.updatePowerUps", BuyPack);
}

} // namespace server
