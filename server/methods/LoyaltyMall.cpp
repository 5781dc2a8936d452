// The loyalty mall's orders: the player's mall points buy the coin products of "mallProducts.json". An order is paid
// in points once for each signature, at the price the server keeps, and its coins are booked with it: the client only
// shows them, as the order's reward.

#include "server/Bookings.h"
#include "server/PlayerRecord.h"

namespace server {
namespace {

constexpr char kRewardPoints[] = "rewardPoints";

Json::Value ProductOf(World& world, const std::string& productId) {
    for (const Json::Value& product : world.data.File("mallProducts")) {
        if (product["productId"].asString() == productId) return product;
    }
    throw Refusal("no product \"" + productId + "\"");
}

// ["PLAYER", signed {"userId", "productId", "price", "sessionId"[, "categoryId"]}, "OS", "VERSION", null]
Json::Value CreateOrder(const RpcCall& call) {
    return BookOncePerSignature(call, 1, call.Text(0), [&] {
        const Json::Value& order = call.Signed(1);
        if (order["userId"].asString() != call.Text(0)) throw Refusal("an order for another player");
        const Json::Value product = ProductOf(call.world, order["productId"].asString());
        const std::int64_t price = ReadCount(product["points"], "product price");
        if (ReadCount(order["price"], "order price") != price) throw Refusal("an order at another price");
        const std::int64_t coins = ReadCount(product["coins"], "product coins");
        PlayerRecord player(call);
        player.Add(kRewardPoints, -price);
        player.Add("coins", coins);
        player.Save();
        const std::string orderId = "LM" + std::to_string(call.world.Now()) + "-" + player.Key();
        call.world.Log("sold " + product["productId"].asString() + " for " + std::to_string(price) + " points");
        return Accepted(MakeObject({{"OrderId", orderId},
                                    {"name", product["name"]},
                                    {"price", price},
                                    {"coinRewarded", coins},
                                    {"rewardPoints", player.Number(kRewardPoints)}}));
    });
}

} // namespace

void RegisterLoyaltyMall(Registry& registry) { registry.AddMethod("Loyaltymall.createOrder", CreateOrder); }

} // namespace server
