#include "server/Json.h"
#include "server/Registry.h"
#include "server/World.h"

namespace server {
namespace {

/// The events of "data/eventAssets.json", which has their end as "endTime". The client asks before it has a token.
Reply ListEventAssets(const Request& /*request*/, World& world) {
    Json::Value events(Json::arrayValue);
    for (Json::Value event : world.data.File("eventAssets")) {
        event["currentServerTime"] = Json::Int64{world.Now()};
        event["remainingTime"] = Json::Int64{ToInt64(event["endTime"]) - world.Now()};
        event.removeMember("endTime");
        events.append(event);
    }
    return {WriteJson(MakeObject({{"status", true}, {"data", events}}))};
}

/// The packs of "data/bundleAssets.json", for every screen size.
Json::Value ListBundleAssets(const RpcCall& call) {
    const Json::Value& packs = call.world.data.File("bundleAssets");
    return packs.isNull() ? MakeObject({{"status", "404"}}) : MakeObject({{"status", "200"}, {"data", packs}});
}

} // namespace

void RegisterAssets(Registry& registry) {
    registry.AddRoute("/api/v2/getCustomAssets", ListEventAssets);
    registry.AddMethod("Game.getBundleAssets", ListBundleAssets);
}

} // namespace server
