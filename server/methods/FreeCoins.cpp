#include "server/Bookings.h"
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/World.h"

namespace server {

namespace {

constexpr char kPaidRewards[] = "freeCoinRewards";

/// Pays what "freeCoinRewards.json" lists for the type, once for each player. A repeat, such as the retry after a
/// lost reply, is answered as the payment was.
Json::Value UpdateReward(const RpcCall& call) {
    const std::string type = call.Text(1);
    return BookOnce(call, "free coins " + call.Text(0) + " " + type, [&] {
        const Json::Int64 coins = ToInt64(call.world.data.File(kPaidRewards).get(type, 0));
        Json::Value paid = call.world.store.Get(kPaidRewards, call.Text(0));
        if (coins <= 0 || paid.isMember(type)) throw Refusal("There is no such reward to pay");
        paid[type] = coins;
        call.world.store.Put(kPaidRewards, call.Text(0), paid);
        PlayerRecord player(call);
        player.Add("coins", coins);
        player.Save();
        return Accepted(MakeObject({{"coins", coins}}));
    });
}

} // namespace

void RegisterFreeCoins(Registry& registry) { registry.AddMethod("InGamePurchase.updateReward", UpdateReward); }

} // namespace server
