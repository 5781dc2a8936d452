#include "server/methods/Sales.h"

#include "server/Digests.h"
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/Registry.h"
#include "server/World.h"

#include <algorithm>

namespace server {
namespace {

/// Where the player's sale and event marks are kept.
constexpr char kSaleMarks[] = "saleMarks";
constexpr char kEventUses[] = "eventUses";
/// Where a player's record keeps the end of each sale run offered to the player.
constexpr char kSaleEnds[] = "saleEnds";
/// The types of limited-time events that "TimeEventData.getEvents" may be asked for.
constexpr const char* kEventTypes[] = {"infoPopup", "multiProductPopup"};

/// The path of a link on the file host, from the first slash after its host.
std::string HostedPath(const std::string& link) {
    const std::size_t scheme = link.find("://");
    const std::size_t path = link.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? std::string() : link.substr(path);
}

/// The MD5 of a file that the host serves; empty when it serves none at that link.
std::string ChecksumOfHosted(const World& world, const std::string& link) {
    const std::string path = HostedPath(link);
    if (path.empty() || path.find("..") != std::string::npos) return {};
    return Md5OfFile(world.downloads / path.substr(1));
}

/// Packs are built with the game, so the data cannot know their checksums: they are filled in where it leaves them
/// empty.
void FillChecksums(const World& world, Json::Value& sales) {
    for (Json::Value& sale : sales) {
        for (Json::Value& asset : sale["assets"]) {
            if (asset.isObject() && asset["checksum"].asString().empty()) {
                asset["checksum"] = ChecksumOfHosted(world, asset["assetLink"].asString());
            }
        }
    }
}

/// The purchase limit of a sale: 0 counts every purchase of its run, 1 each pack by itself, 2 none.
enum class PurchaseLimit { WholeRun = 0, EachPack = 1, None = 2 };

/// Whether the player has bought the sale's run up to its limit, by the counts that the server booked with its
/// purchases, as the game reckons it pack by pack: a pack without an offer for the player's category is never bought
/// up; with a limit per pack every pack must have reached it, with any other limit the run's count must have, and a run
/// without packs is never used up. A subscription's sale is not used up either: it stands for the subscription that the
/// player holds, whose button and restore need it.
bool IsUsedUp(const Json::Value& sale, const Json::Value& bought) {
    if (sale["tag"].asString() == "subscription" || !bought.isObject()) return false;
    const auto limit = static_cast<PurchaseLimit>(ToInt64(sale["userPurchasableType"]));
    if (limit == PurchaseLimit::None) return false;
    const Json::Value& counts = bought[sale["saleId"].asString() + "_" + sale["eventId"].asString()];
    if (!counts.isObject()) return false;
    const std::int64_t allowed = ToInt64(sale["userPurchasableCount"]);
    const std::string category = sale["monetizationCategory"].asString();
    bool anyBoughtUp = false;
    bool anyOpen = false;
    for (const Json::Value& pack : sale["packs"]) {
        const Json::Value offer = pack.isObject() ? pack[category] : Json::Value();
        bool boughtUp = false;
        if (offer.isObject() && limit == PurchaseLimit::EachPack) {
            const Json::Value& count = counts[offer["offerId"].asString()];
            boughtUp = !count.isNull() && ToInt64(count) >= allowed;
        } else if (offer.isObject()) {
            boughtUp = ToInt64(counts["count"]) >= allowed;
        }
        anyBoughtUp = anyBoughtUp || boughtUp;
        anyOpen = anyOpen || (!boughtUp && limit == PurchaseLimit::EachPack);
    }
    return anyBoughtUp && !anyOpen;
}

/// Whether the run's end must be set now: the first time it is offered to the player, and again once it is over for
/// a sale that "restarts", such as the out-of-coins deal, which counts down hours at a time and comes back.
bool StartsARun(const Json::Value& sale, const Json::Value& ends, const std::string& run, std::int64_t now) {
    if (!ends.isMember(run)) return true;
    return sale["restarts"].asBool() && ToInt64(ends[run]) <= now;
}

/// The player's sales as they stand now: a run that the player has used up is not offered, and each run ends where
/// the server set its end the first time it offered the run to the player, however often the game starts again.
Json::Value PlayersSales(const RpcCall& call, const Json::Value& sales) {
    if (call.world.store.Get(kPlayers, call.Text(0)).isNull()) return sales;
    PlayerRecord player(call);
    const Json::Value bought = player.Document("saleData");
    Json::Value ends = player.Document(kSaleEnds);
    if (!ends.isObject()) ends = Json::Value(Json::objectValue);
    Json::Value offered(Json::arrayValue);
    for (Json::Value sale : sales) {
        if (IsUsedUp(sale, bought)) continue;
        const std::string run = sale["saleId"].asString() + "_" + sale["eventId"].asString();
        if (StartsARun(sale, ends, run, call.world.Now()))
            ends[run] = Json::Int64{call.world.Now() + ToInt64(sale["remainingTime"])};
        sale["remainingTime"] = Json::Int64{std::max<std::int64_t>(ToInt64(ends[run]) - call.world.Now(), 0)};
        offered.append(sale);
    }
    if (ends != player.Document(kSaleEnds)) {
        player.SetDocument(kSaleEnds, ends);
        player.Save();
    }
    return offered;
}

Json::Value GetSales(const RpcCall& call) {
    Json::Value reply = call.world.data.File("sales");
    reply.removeMember("events");
    // Subscriptions are sold only while the init configuration enables them.
    if (!call.world.data.File("initConfig")["isSubscriptionEnabled"].asBool()) {
        Json::Value sales(Json::arrayValue);
        for (const Json::Value& sale : reply["sales"]) {
            if (sale["tag"].asString() != "subscription") sales.append(sale);
        }
        reply["sales"] = sales;
    }
    reply["sales"] = PlayersSales(call, reply["sales"]);
    FillChecksums(call.world, reply["sales"]);
    FillChecksums(call.world, reply["purchaseCarts"]);
    return reply;
}

/// The event as the player sees it now: its uses so far, and the seconds left until its "endTime".
Json::Value EventNow(World& world, Json::Value event) {
    if (event.isMember("endTime")) {
        event["remainingTime"] = Json::Int64{ToInt64(event["endTime"]) - world.Now()};
        event.removeMember("endTime");
    }
    if (event.isObject() && event["checksum"].asString().empty() && !event["assetUrl"].asString().empty()) {
        event["checksum"] = ChecksumOfHosted(world, event["assetUrl"].asString());
    }
    const Json::Value uses = world.store.Get(kEventUses, event["eventId"].asString());
    event["usedCount"] = uses.isNull() ? Json::Value(0) : uses["usedCount"];
    return event;
}

Json::Value FindEvent(World& world, const std::string& eventId) {
    for (const Json::Value& event : world.data.File("sales")["events"]) {
        if (event["eventId"].asString() == eventId) return EventNow(world, event);
    }
    throw Refusal("no event " + eventId);
}

Json::Value EventStatus(const RpcCall& call) {
    return MakeObject({{"status", true}, {"data", FindEvent(call.world, call.Text(0))}});
}

/// One more use of the event, by all players together.
Json::Value UseEvent(const RpcCall& call) {
    const std::string eventId = call.Text(0);
    FindEvent(call.world, eventId);
    Json::Value uses = call.world.store.Get(kEventUses, eventId);
    uses["usedCount"] = Json::Int64{ToInt64(uses["usedCount"]) + 1};
    call.world.store.Put(kEventUses, eventId, uses);
    return EventStatus(call);
}

/// The one-time new-player sale was shown to this player.
Json::Value MarkOneTimeSaleShown(const RpcCall& call) {
    const std::string player = PlayerRecord(call).Key();
    Json::Value marks = call.world.store.Get(kSaleMarks, player);
    marks["npsotShown"] = true;
    call.world.store.Put(kSaleMarks, player, marks);
    return MakeObject({{"status", true}});
}

} // namespace

bool AsksForLimitedTimeEvents(const RpcCall& call) {
    const std::string type = call.Text(0);
    for (const char* known : kEventTypes) {
        if (type == known) return true;
    }
    return false;
}

Json::Value LimitedTimeEvents(const RpcCall& call) {
    const std::string type = call.Text(0);
    Json::Value events(Json::arrayValue);
    for (const Json::Value& event : call.world.data.File("sales")["events"]) {
        if (event["type"].asString() == type) events.append(EventNow(call.world, event));
    }
    return MakeObject({{"status", true}, {"events", events}});
}

void RegisterSales(Registry& registry) {
    registry.AddMethod("TimeEventData.getSalesV1", GetSales);
    registry.AddMethod("TimeEventData.getEventStatus", EventStatus);
    registry.AddMethod("TimeEventData.updateEventStatus", UseEvent);
    registry.AddMethod("User.updateNpsotStatus", MarkOneTimeSaleShown);
}

} // namespace server
