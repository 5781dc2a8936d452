// The game servers of the outside studios whose slots the app opens from "Roc3Url" and from "AGSURL". Their pages ask
// here, through the app's page server, for each round (and the first studio's for the player's balance): the studio
// draws the round and books it on the player's balance, and the app only shows what the page tells it. The first
// studio's page proves its player with the session token that the app's launch address hands it, as the token
// service issued it; the second's with the operator's launch token for its game, which its launch address carries.

#include "server/Bookings.h"
#include "server/ForgottenPlayers.h"
#include "server/PlayerRecord.h"
#include "server/methods/WebGameToken.h"

#include <random>
#include <vector>

namespace server {
namespace {

constexpr char kStudioSlotRounds[] = "studioRounds";
constexpr char kStarsRounds[] = "starsRounds";
/// The first studio's round booked last for each player, until its page has shown it.
constexpr char kStudioUntold[] = "studioUntoldRounds";
/// The page names each round itself; a name this long is no page's.
constexpr std::size_t kLongestRoundName = 64;

/// A studio's reels: what three alike pay, in stakes, by symbol, and what a pair pays, in half stakes, by the middle
/// symbol (nothing past the list).
struct Reels {
    std::vector<std::int64_t> threePay;
    std::vector<std::int64_t> pairPay;
};

/// The first three symbols are the rich ones, whose pairs pay more.
const Reels kStudioReels{{20, 10, 6, 4, 2}, {3, 3, 3, 1, 1}};
/// The star, the sun, the anchor and the diamond: three stars pay ten stakes, three of another five; pairs nothing.
const Reels kStarsReels{{10, 5, 5, 5}, {}};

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
Json::Value DrawRound(const Reels& reels, std::int64_t stake) {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> symbol(0, reels.threePay.size() - 1);
    const std::size_t drawn[3] = {symbol(generator), symbol(generator), symbol(generator)};
    std::int64_t win = 0;
    if (drawn[0] == drawn[1] && drawn[1] == drawn[2]) {
        win = stake * reels.threePay[drawn[0]];
    } else if ((drawn[0] == drawn[1] || drawn[1] == drawn[2]) && drawn[1] < reels.pairPay.size()) {
        win = stake / 2 * reels.pairPay[drawn[1]];
    }
    Json::Value result = MakeObject({{"win", win}});
    for (const std::size_t reel : drawn) result["reels"].append(static_cast<Json::UInt64>(reel));
    return result;
}

/// A round is drawn and booked once for each name that the page gives it: sent again after a lost answer, or by a page
/// opened again after its round was cut off, it is answered as it was. A stake that the balance does not cover is
/// declined, and books nothing.
Reply BookRound(World& world, const Json::Value& body, const std::string& player, const char* table,
                const Reels& reels) {
    const std::string round = PageText(body, "round");
    if (round.empty() || round.size() > kLongestRoundName) throw Refusal("a studio round without a fitting name");
    const std::int64_t stake = ReadAmount(body["bet"], "bet");
    if (stake <= 0) throw Refusal("a studio round without a stake");

    const std::string key = player + "|" + round;
    const Json::Value played = world.store.Get(table, key);
    if (!played.isNull()) {
        if (played["bet"].asInt64() != stake) throw Refusal("a studio round sent again with another stake");
        // Marked, so that a page that asks again for a round cut off knows that it was booked before it went.
        Json::Value again = played;
        again["again"] = true;
        return {WriteJson(again)};
    }
    PlayerRecord record(world, player);
    if (record.Number("coins") < stake) {
        return {WriteJson(MakeObject({{"round", round}, {"declined", true}, {"balance", record.Number("coins")}}))};
    }
    Json::Value result = DrawRound(reels, stake);
    record.Add("coins", result["win"].asInt64() - stake);
    record.Save();
    result["round"] = round;
    result["bet"] = stake;
    result["balance"] = record.Number("coins");
    world.store.Put(table, key, result);
    if (std::string_view(table) == kStudioSlotRounds) world.store.Put(kStudioUntold, player, result);
    return {WriteJson(result)};
}

/// The balance, and the round booked last while its page has not shown it: one whose page went first, which its next
/// opening tells. A page says which round it has shown ("told"), which then goes.
Reply Balance(const Request& request, World& world) {
    const Json::Value body = OpenStudioRequest(request, world);
    const std::string player = body["playerId"].asString();
    Json::Value untold = world.store.Get(kStudioUntold, player);
    if (body.isMember("told") && !untold.isNull() && PageText(body, "told") == untold["round"].asString()) {
        world.store.Remove(kStudioUntold, player);
        untold = Json::nullValue;
    }
    Json::Value answer = MakeObject({{"balance", PlayerRecord(world, player).Number("coins")}});
    if (!untold.isNull()) answer["untold"] = untold;
    return {WriteJson(answer)};
}

Reply PlayRound(const Request& request, World& world) {
    const Json::Value body = OpenStudioRequest(request, world);
    return BookRound(world, body, body["playerId"].asString(), kStudioSlotRounds, kStudioReels);
}

/// The second studio's round: its page names the player and the game as its launch address does, and carries the
/// operator's launch token for that game, as the app's API config holds it.
Reply PlayStarsRound(const Request& request, World& world) {
    const std::optional<Json::Value> body = ParseJson(request.body);
    if (!body || !body->isObject()) throw Refusal("a studio request that is no object");
    const std::string player = PageText(*body, "player");
    const std::string game = PageText(*body, "game");
    const Json::Value& launchToken = world.data.File("initConfig")["api"]["agsLaunchToken"];
    if (!launchToken.isString() || launchToken.asString().empty() || game.empty() ||
        PageText(*body, "token") != launchToken.asString() + "|" + game) {
        throw Refusal("a studio request without the game's launch token");
    }
    if (player.empty() || world.store.Get(kPlayers, player).isNull()) throw Refusal("a studio request for no player");
    RefuseForgottenPlayers(world, {player});
    return BookRound(world, *body, player, kStarsRounds, kStarsReels);
}

} // namespace

void RegisterStudioSlot(Registry& registry) {
    registry.AddRoute("/studio/balance", Balance);
    registry.AddRoute("/studio/round", PlayRound);
    registry.AddRoute("/stars/round", PlayStarsRound);
}

} // namespace server
