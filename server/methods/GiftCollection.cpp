// The gifts that friends sent a player, collected into the player's balances. Each gift is an app request of the
// social network (`SocialNetwork.h`), which the collection names by id; each is paid once, to a player who holds the
// account it was sent to (`social::AccountsOf`), at the figure of the gift sheet, whatever the sender wrote into it.

#include "server/Bookings.h"
#include "server/PlayerRecord.h"
#include "server/SocialNetwork.h"

#include <algorithm>

namespace server {
namespace {

constexpr char kSheet[] = "TWGiftingConfig";
/// By app request id: the player who collected it.
constexpr char kCollected[] = "collectedGifts";

struct Gift {
    std::string action;
    std::string type;
    std::string value;
};

Gift GiftOf(const Json::Value& request) {
    const std::optional<Json::Value> data = ParseJson(request["data"].asString());
    if (!data || !data->isObject()) return {};
    const std::optional<Json::Value> gift = ParseJson((*data)["gift_type"].asString());
    if (!gift || !gift->isObject()) return {(*data)["action_type"].asString(), "", ""};
    return {(*data)["action_type"].asString(), (*gift)["type"].asString(), (*gift)["value"].asString()};
}

/// What the sheet says a gift of the type is worth; 0 for a type that pays no balance.
std::int64_t SheetValue(World& world, const std::string& type) {
    std::int64_t value = 0;
    for (const Json::Value& row : world.data.Sheet(kSheet)) {
        if (row["type"].asString() == type) value = ReadCount(row["value"], "the sheet's value of " + type);
    }
    return value;
}

std::vector<std::string> RequestIds(const Json::Value& collection) {
    const Json::Value& listed = collection["requestIds"];
    if (!listed.isArray() || listed.empty()) throw Refusal("the collection names no gifts");
    std::vector<std::string> ids;
    for (const Json::Value& id : listed) {
        if (!id.isString() || id.asString().empty()) throw Refusal("a gift's id is not a text");
        ids.push_back(id.asString());
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

struct Payout {
    std::int64_t coins = 0;
    std::int64_t energy = 0;
};

/// Marks the gift collected and adds what it pays; a gift already collected, unknown, not sent or sent to an account
/// that the player does not hold pays nothing.
void Collect(World& world, const std::string& player, const std::string& id, Payout& payout) {
    const Json::Value request = social::FindAppRequest(world, id);
    if (!request.isObject()) return world.Log("gift " + id + " is unknown");
    // The id reaches the sender's SDK too, and a player's friends know whom a gift went to: only a player who holds
    // the receiver's account collects it.
    const std::vector<std::string> accounts = social::AccountsOf(world, player);
    if (std::find(accounts.begin(), accounts.end(), request["to"].asString()) == accounts.end()) {
        return world.Log("gift " + id + " was sent to " + request["to"].asString() + ", which " + player +
                         " does not hold");
    }
    const Json::Value collected = world.store.Get(kCollected, id);
    if (!collected.isNull()) {
        return world.Log("gift " + id + " was collected already by " + collected["player"].asString());
    }
    const Gift gift = GiftOf(request);
    if (gift.action != "send") return world.Log("gift " + id + " is a request, not a gift");
    world.store.Put(kCollected, id, MakeObject({{"player", player}}));
    if (gift.type != "coins" && gift.type != "energy") return;
    const std::int64_t value = SheetValue(world, gift.type);
    if (gift.value != std::to_string(value)) {
        world.Log("gift " + id + " claims " + gift.value + " " + gift.type + "; paid " + std::to_string(value));
    }
    (gift.type == "coins" ? payout.coins : payout.energy) += value;
}

// ["PLAYER", {"coins", "collectibles", "randomCollectible", "giftBox", "requestIds"}]: the reply's "coins" and
// "energy" are the new balances, 0 where nothing changed.
Json::Value CollectGifts(const RpcCall& call) {
    const Json::Value& collection = call.Param(1);
    if (!collection.isObject()) throw Refusal("the collection is not an object");
    const std::vector<std::string> ids = RequestIds(collection);
    std::string key = "gifts " + call.Text(0);
    for (const std::string& id : ids) key += " " + id;
    return BookOnce(call, key, [&] {
        PlayerRecord player(call);
        Payout payout;
        for (const std::string& id : ids) Collect(call.world, player.Key(), id, payout);
        const std::int64_t claimed = ReadCount(collection["coins"], "the collection's coins");
        if (claimed != payout.coins) {
            call.world.Log("the collection claims " + std::to_string(claimed) + " coins; paid " +
                           std::to_string(payout.coins));
        }
        player.Add("coins", payout.coins);
        player.Add("energy", payout.energy);
        player.Save();
        return MakeObject({{"coins", Json::Int64{player.Number("coins")}},
                           {"energy", Json::Int64{payout.energy ? player.Number("energy") : 0}}});
    });
}

} // namespace

void RegisterGiftCollection(Registry& registry) { registry.AddMethod("Gifting.collectGifts", CollectGifts); }

} // namespace server
