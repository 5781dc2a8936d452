#include "server/Json.h"
#include "server/Registry.h"
#include "server/World.h"

namespace server {

namespace {

constexpr char kLinks[] = "giftingLinks";

Json::Value CreateLink(const RpcCall& call) {
    if (!call.Param(1).isObject()) throw Refusal("A link needs its event");
    const Json::Int64 id = call.world.store.NextNumber(kLinks);
    call.world.store.Put(kLinks, std::to_string(id), MakeObject({{"owner", call.Text(0)}, {"event", call.Param(1)}}));
    const std::string url = call.world.Setting("platformBaseUrl") + "/gift/" + std::to_string(id);
    return MakeObject({{"status", 200}, {"data", MakeObject({{"giftLinkId", id}, {"shortUrl", url}})}});
}

Json::Value EnableLink(const RpcCall& call) {
    const std::string id = std::to_string(ToInt64(call.Param(1)["giftLinkId"]));
    Json::Value link = call.world.store.Get(kLinks, id);
    if (link["owner"].asString() != call.Text(0)) throw Refusal("The player has no such link");
    link["medium"] = call.Param(1)["medium"];
    call.world.store.Put(kLinks, id, link);
    return MakeObject({{"status", 200}});
}

} // namespace

void RegisterShareLinks(Registry& registry) {
    registry.AddMethod("Gifting.createGiftingLink", CreateLink);
    registry.AddMethod("Gifting.enableGiftingLink", EnableLink);
}

} // namespace server
