#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/World.h"

namespace server {

namespace {

constexpr char kPaidRewards[] = "freeCoinRewards";

/// Pays what "freeCoinRewards.json" lists for the type, once for each player.
Json::Value UpdateReward(const RpcCall& call) {
    const std::string type = call.Text(1);
    const Json::Int64 coins = ToInt64(call.world.data.File(kPaidRewards).get(type, 0));
    Json::Value paid = call.world.store.Get(kPaidRewards, call.Text(0));
    if (coins <= 0 || paid.isMember(type)) throw Refusal("There is no such reward to pay");

    paid[type] = coins;
    call.world.store.Put(kPaidRewards, call.Text(0), paid);
    PlayerRecord player(call);
    player.Add("coins", coins);
    player.Save();
    return Accepted(MakeObject({{"coins", coins}}));
}

} // namespace

void RegisterFreeCoins(Registry& registry) { registry.AddMethod("InGamePurchase.updateReward", UpdateReward); }

} // namespace server
