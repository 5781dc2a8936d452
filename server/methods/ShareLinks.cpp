/*
 * Hands out numbered gift links and later records the medium each was sent by. Creating a link
 * stores its owner and event under a fresh number, which the reply returns both as the id and at
 * the end of the link's address; enabling it needs that id back from the same player.
 */
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/Registry.h"
#include "server/World.h"

namespace server {

namespace {

constexpr char kLinks[] = "giftingLinks";

Json::Value CreateLink(const RpcCall& call) {
    const std::string owner = PlayerRecord(call).Key();
    const Json::Value& event = call.Object(1);
    const Json::Int64 id = call.world.store.NextNumber(kLinks);
    call.world.store.Put(kLinks, std::to_string(id), MakeObject({{"owner", owner}, {"event", event}}));
    const std::string url = call.world.Setting("platformBaseUrl") + "/gift/" + std::to_string(id);
    return MakeObject({{"status", 200}, {"data", MakeObject({{"giftLinkId", id}, {"shortUrl", url}})}});
}

Json::Value EnableLink(const RpcCall& call) {
    const Json::Value& giftLinkId = call.Object(1)["giftLinkId"];
    if (!giftLinkId.isIntegral() && !giftLinkId.isString())
        throw WrongParameter("parameter 1 member giftLinkId", "a whole number");
    const std::string medium = call.MemberText(1, "medium");
    // The id may come as a number or as text; 7 and "7" both become the key "7" that creation
    // stored.
    const std::string id = std::to_string(ToInt64(giftLinkId));
    Json::Value link = call.world.store.Get(kLinks, id);
    if (link["owner"].asString() != call.Text(0)) throw Refusal("The player has no such link");
    link["medium"] = medium;
    // The whole link is written back, so owner and event stay, and enabling again just replaces
    // the medium.
    call.world.store.Put(kLinks, id, link);
    return MakeObject({{"status", 200}});
}

} // namespace

void RegisterShareLinks(Registry& registry) {
    registry.AddMethod("Gifting.createGiftingLink", CreateLink);
    registry.AddMethod("Gifting.enableGiftingLink", EnableLink);
}

} // namespace server
