// The outside provider's slots book their bets on the server, not in the client. Here the provider is a list of
// rounds waiting in the data file "providerRounds" ([{"bet": 500, "win": 0}, ...]); each poll settles them.

#include "server/Bookings.h"
#include "server/PlayerRecord.h"

namespace server {
namespace {

constexpr char kRounds[] = "providerRounds";
constexpr char kLastBet[] = "aristocratLastBetAmount";

/// Books the waiting rounds and answers with the balance and what was bet since the last poll. A repeated poll, such as
/// the retry after a lost reply, is answered as the first was, so that its bets are not lost to the client.
Json::Value RefreshProviderData(const RpcCall& call) {
    PlayerRecord player(call);
    const Json::Value& acknowledged = call.Signed(1);
    if (!acknowledged.isObject()) throw Refusal("the second parameter must hold the sinks");

    Json::Value& rounds = call.world.data.File(kRounds);
    std::int64_t sink = 0;
    int count = 0;
    for (const Json::Value& round : rounds) {
        const std::int64_t bet = ToInt64(round["bet"]);
        player.Add("coins", ToInt64(round["win"]) - bet);
        player.SetNumber(kLastBet, bet);
        sink += bet;
        ++count;
    }
    rounds = Json::Value(Json::arrayValue);
    player.Save();
    Json::Value data = MakeObject({{"coins", player.Number("coins")},
                                   {kLastBet, player.Number(kLastBet)},
                                   {"aristocratSink", sink},
                                   {"aristocratSinkCount", count}});
    return Accepted(data);
}

/// The provider forgets the player's last bet; the reply carries nothing.
Json::Value ResetLastBet(const RpcCall& call) {
    PlayerRecord player(call);
    player.SetNumber(kLastBet, 0);
    player.Save();
    return Accepted();
}

} // namespace

void RegisterProviderEconomy(Registry& registry) {
    registry.AddMethod("User.refreshAristocratData", OncePerSignature(1, RefreshProviderData));
    registry.AddMethod("User.resetLastBet", ResetLastBet);
}

} // namespace server
