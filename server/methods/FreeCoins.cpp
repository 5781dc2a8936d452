#include "server/Bookings.h"
#include "server/Identities.h"
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/World.h"

namespace server {

namespace {

/// Where the rewards that each player has been paid are kept.
constexpr char kPaidRewards[] = "freeCoinRewards";
/// The game's own offers, whose "rewardValue" is what the widget shows and so what is paid.
constexpr char kOffers[] = "freeCoinsConfig";
/// The free-coin rewards for linking something to the record: the carousel's login, of e-mail or of the social
/// network, and a players club's card.
constexpr char kLoginReward[] = "EMAIL_RWRD";
constexpr char kClubCardReward[] = "CLUBG_RWRD";

/// Whether the record holds what the reward of the type is for: every other type is for the act alone.
bool HasEarned(World& world, const std::string& player, const std::string& type) {
    if (type == kLoginReward) return !LoginsOf(world, player).empty();
    if (type == kClubCardReward) return !world.store.Get(kClubCards, player).isNull();
    return true;
}

/// The coins of the last offer of the type, as the client reads the sheet; 0 without one.
Json::Int64 OfferedCoins(World& world, const std::string& type) {
    Json::Int64 coins = 0;
    for (const Json::Value& row : world.data.Sheet(kOffers)) {
        if (row.isObject() && row["type"] == type) coins = ToInt64(row.get("rewardValue", 0));
    }
    return coins;
}

/// Pays what the game's free-coin offer of the type shows, once for each player. A repeat, such as the retry after a
/// lost reply, is answered as the payment was.
Json::Value UpdateReward(const RpcCall& call) {
    const std::string type = call.Text(1);
    return BookOnce(call, "free coins " + call.Text(0) + " " + type, [&] {
        const Json::Int64 coins = OfferedCoins(call.world, type);
        Json::Value paid = call.world.store.Get(kPaidRewards, call.Text(0));
        if (coins <= 0 || paid.isMember(type)) throw Refusal("There is no such reward to pay");
        PlayerRecord player(call);
        if (!HasEarned(call.world, player.Key(), type))
            throw Refusal(player.Key() + " has not linked what " + type + " is for");
        paid[type] = coins;
        call.world.store.Put(kPaidRewards, call.Text(0), paid);
        player.Add("coins", coins);
        player.Save();
        return Accepted(MakeObject({{"coins", coins}}));
    });
}

} // namespace

void RegisterFreeCoins(Registry& registry) { registry.AddMethod("InGamePurchase.updateReward", UpdateReward); }

} // namespace server
