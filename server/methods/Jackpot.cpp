// The lounge's shared pots: one mega pot and a major and a minor pot per lounge, as "jackpots.json" sets them. Each
// grows from its seed with the server's clock and is won at the end of each of its rounds, when it starts again from
// its seed, so that every player sees the same pots at the same moment.

#include "server/Registry.h"

namespace server {
namespace {

std::int64_t PotAt(const Json::Value& pot, std::int64_t now) {
    const std::int64_t round = std::max<std::int64_t>(1, ToInt64(pot["roundSeconds"]));
    return ToInt64(pot["seed"]) + ToInt64(pot["perSecond"]) * (now % round);
}

Json::Value Lounge(const Json::Value& lounge, std::int64_t now) {
    return MakeObject({
        {"loungeId", lounge["loungeId"]},
        {"majorIncPerSec", lounge["major"]["perSecond"]},
        {"majorPotAmount", PotAt(lounge["major"], now)},
        {"minIncPerSec", lounge["minor"]["perSecond"]},
        {"miniPotAmount", PotAt(lounge["minor"], now)},
        {"name", lounge["name"]},
        {"playerCount", lounge["playerCount"]},
    });
}

} // namespace

void RegisterJackpot(Registry& registry) {
    registry.AddMethod("Jackpot.getData", [](const RpcCall& call) {
        const Json::Value& pots = call.world.data.File("jackpots");
        if (!pots.isObject()) throw Refusal("no pots");
        const std::int64_t now = call.world.Now();
        Json::Value lounges = Json::arrayValue;
        for (const Json::Value& lounge : pots["lounges"]) lounges.append(Lounge(lounge, now));
        const Json::Value record = MakeObject({
            {"megaPotAmount", PotAt(pots["mega"], now)},
            {"megaIncPerSec", pots["mega"]["perSecond"]},
            {"updateInterval", pots["updateInterval"]},
            {"lounges", lounges},
        });
        // The pots travel as the text of a typed record, as the player service keeps them.
        return MakeObject({{"data", MakeObject({{"data", MakeObject({{"S", WriteJson(record)}})}})}});
    });
}

} // namespace server
