// The game server of the outside studio whose slots the app opens from "Roc3Url". Its page asks here, through the
// app's page server, for the player's balance and for each round: the studio draws the round and books it on the
// player's balance, and the app only shows what the page tells it. The page proves its player with the session token
// that the app's launch address hands it, as the token service issued it.

#include "server/Bookings.h"
#include "server/ForgottenPlayers.h"
#include "server/PlayerRecord.h"
#include "server/methods/WebGameToken.h"

#include <random>

namespace server {
namespace {

constexpr char kRounds[] = "studioRounds";
constexpr int kSymbols = 5;
/// What three alike pay, in stakes, by symbol; the first three symbols are the rich ones, whose pairs pay more.
constexpr std::int64_t kThreePay[kSymbols] = {20, 10, 6, 4, 2};
constexpr int kRichSymbols = 3;
/// The page names each round itself; a name this long is no page's.
constexpr std::size_t kLongestRoundName = 64;

std::string PageText(const Json::Value& body, const char* member) {
    const Json::Value& value = body[member];
    if (!value.isString()) throw Refusal(std::string("a studio request whose ") + member + " is not a text");
    return value.asString();
}

/// The page's request, whose player its token proves.
Json::Value OpenStudioRequest(const Request& request, World& world) {
    const std::optional<Json::Value> body = ParseJson(request.body);
    if (!body || !body->isObject()) throw Refusal("a studio request that is no object");
    const std::string player = PageText(*body, "playerId");
    if (player.empty() || PageText(*body, "sessionToken") != WebGameTokenFor(player, world)) {
        throw Refusal("a studio request without its player's token");
    }
    if (world.store.Get(kPlayers, player).isNull()) throw Refusal("a studio request for no player");
    RefuseForgottenPlayers(world, {player});
    return *body;
}

/// The reels and the win of a round at that stake, drawn afresh.
Json::Value DrawRound(std::int64_t stake) {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> symbol(0, kSymbols - 1);
    const int reels[3] = {symbol(generator), symbol(generator), symbol(generator)};
    std::int64_t win = 0;
    if (reels[0] == reels[1] && reels[1] == reels[2]) {
        win = stake * kThreePay[reels[0]];
    } else if (reels[0] == reels[1] || reels[1] == reels[2]) {
        win = stake / 2 * (reels[1] < kRichSymbols ? 3 : 1);
    }
    Json::Value drawn = MakeObject({{"win", win}});
    for (const int reel : reels) drawn["reels"].append(reel);
    return drawn;
}

Reply Balance(const Request& request, World& world) {
    const Json::Value body = OpenStudioRequest(request, world);
    return {WriteJson(MakeObject({{"balance", PlayerRecord(world, body["playerId"].asString()).Number("coins")}}))};
}

/// A round is drawn and booked once for each name that the page gives it: sent again after a lost answer, it is
/// answered as it was. A stake that the balance does not cover is declined, and books nothing.
Reply PlayRound(const Request& request, World& world) {
    const Json::Value body = OpenStudioRequest(request, world);
    const std::string player = body["playerId"].asString();
    const std::string round = PageText(body, "round");
    if (round.empty() || round.size() > kLongestRoundName) throw Refusal("a studio round without a fitting name");
    const std::int64_t stake = ReadAmount(body["bet"], "bet");
    if (stake <= 0) throw Refusal("a studio round without a stake");

    const std::string key = player + "|" + round;
    const Json::Value played = world.store.Get(kRounds, key);
    if (!played.isNull()) {
        if (played["bet"].asInt64() != stake) throw Refusal("a studio round sent again with another stake");
        return {WriteJson(played)};
    }
    PlayerRecord record(world, player);
    if (record.Number("coins") < stake) {
        return {WriteJson(MakeObject({{"round", round}, {"declined", true}, {"balance", record.Number("coins")}}))};
    }
    Json::Value result = DrawRound(stake);
    record.Add("coins", result["win"].asInt64() - stake);
    record.Save();
    result["round"] = round;
    result["bet"] = stake;
    result["balance"] = record.Number("coins");
    world.store.Put(kRounds, key, result);
    return {WriteJson(result)};
}

} // namespace

void RegisterStudioSlot(Registry& registry) {
    registry.AddRoute("/studio/balance", Balance);
    registry.AddRoute("/studio/round", PlayRound);
}

} // namespace server
