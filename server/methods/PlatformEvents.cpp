/*
 * Answers the events service's REST calls: two handlers read the rules and limits from a
 * configuration file, and three write events, attributes and gift pushes to the store. Each writer
 * checks its whole input before its first Put, so a Refusal leaves the store as it was. It then
 * reads the stored value, changes that copy and puts it back whole.
 */
#include "server/Json.h"
#include "server/Registry.h"
#include "server/World.h"

namespace server {
namespace {

/// Collections of the events service, by player id.
constexpr char kUserEvents[] = "userEvents";
constexpr char kUserAttributes[] = "userAttributes";
/// By receiver id: the gift pushes that a receiver has been sent.
constexpr char kGiftPushes[] = "giftPushes";

/// "data/platformEvents.json": "rules" (event type -> trigger event -> rule list), "dashboard" (event type -> trigger
/// event -> whether the game shows its limit popup), the day caps and "youtubeLinks". Every member may be absent.
Json::Value Configuration(World& world) {
    const Json::Value& file = world.data.File("platformEvents");
    // A missing or misshapen file counts as an empty object, so callers can look up members
    // without checking the file itself.
    return file.isObject() ? file : MakeObject();
}

Json::Value Success(std::initializer_list<std::pair<const char*, Json::Value>> members = {}) {
    Json::Value reply = MakeObject(members);
    reply["status"] = "success";
    return reply;
}

// A missing member reads as null and is refused like an empty text; a number such as 5 is refused
// too, not converted.
std::string RequireText(const Json::Value& body, const char* name) {
    const Json::Value& value = body[name];
    if (!value.isString() || value.asString().empty()) throw Refusal(std::string(name) + " must be a text");
    return value.asString();
}

/// The rules whose groups are lists; a group in another shape is left out rather than handed on.
Json::Value ListRules(const Json::Value& body, World& world) {
    // The id must be present but does not affect the reply: the rules are the same for every
    // player.
    RequireText(body, "user_id");
    // This local copy must outlive the reference to its "rules" below.
    const Json::Value configuration = Configuration(world);
    const Json::Value& rules = configuration["rules"];
    Json::Value reply = MakeObject();
    if (!rules.isObject()) return reply;
    for (const std::string& type : rules.getMemberNames()) {
        if (!rules[type].isObject()) continue;
        for (const std::string& trigger : rules[type].getMemberNames()) {
            // The type is created in the reply only here, so one without a single list is left
            // out: {"a": {"t": [], "u": 5}, "b": {}} gives {"a": {"t": []}}.
            if (rules[type][trigger].isArray()) reply[type][trigger] = rules[type][trigger];
        }
    }
    return reply;
}

Json::Value DescribeStatus(const Json::Value& body, World& world) {
    RequireText(body, "user_id");
    const Json::Value configuration = Configuration(world);
    // The caps and links are added beside the event types, at the same level, so one of them would
    // replace an event type of the same name.
    Json::Value reply = configuration["dashboard"].isObject() ? configuration["dashboard"] : MakeObject();
    for (const char* cap : {"rewardedVideoCap", "rewardedVideoCapSurvey", "rewardedVideoCapInhouseAds"}) {
        if (configuration.isMember(cap)) reply[cap] = Json::Int64{ToInt64(configuration[cap])};
    }
    if (configuration["youtubeLinks"].isArray()) reply["youtubeLinks"] = configuration["youtubeLinks"];
    return reply;
}

Json::Value RecordEvent(const Json::Value& body, World& world) {
    const std::string player = RequireText(body, "user_id");
    Json::Value event = MakeObject({{"event", RequireText(body, "event")}, {"time", Json::Int64{world.Now()}}});
    if (body.isMember("parameter")) {
        if (!body["parameter"].isString()) throw Refusal("parameter must be a text");
        event["parameter"] = body["parameter"];
    }
    Json::Value events = world.store.Get(kUserEvents, player);
    if (!events.isArray()) events = Json::Value(Json::arrayValue);
    events.append(event);
    world.store.Put(kUserEvents, player, events);
    // The count includes the event just added: a player's first event answers 1.
    return Success({{"eventCount", Json::UInt{events.size()}}});
}

/// A typed attribute: `{"Value":{"N":"5"}}` or `{"Value":{"S":"text"}}`, with the number as text.
Json::Value TypedValue(const Json::Value& attribute, const std::string& name) {
    const Json::Value& value = attribute["Value"];
    // Exactly one member, and it must be a text: {"N": 5} and {"N": "5", "S": "x"} are both
    // refused.
    if (value.isObject() && value.size() == 1 && (value["N"].isString() || value["S"].isString())) return value;
    throw Refusal(name + " is not a typed attribute");
}

/// Kept as they came, typed; a later write of a name replaces its value.
Json::Value StoreAttributes(const Json::Value& body, World& world) {
    if (!body.isObject()) throw Refusal("the attributes must be an object");
    // The id is itself a typed attribute and must be the "S" kind: {"Value": {"N": "5"}} passes
    // TypedValue but gives an empty text here, which is refused next.
    const std::string player = TypedValue(body["user_id"], "user_id")["S"].asString();
    if (player.empty() || player == "null") throw Refusal("user_id must be a text");
    Json::Value stored = world.store.Get(kUserAttributes, player);
    if (!stored.isObject()) stored = MakeObject();
    for (const std::string& name : body.getMemberNames()) {
        if (name != "user_id") stored[name] = TypedValue(body[name], name);
    }
    world.store.Put(kUserAttributes, player, stored);
    // Counts all the names now stored, not those sent: with a and b stored, sending b and c
    // answers 3.
    return Success({{"attributeCount", Json::UInt{stored.size()}}});
}

Json::Value PushGift(const Json::Value& body, World& world) {
    const std::string sender = RequireText(body, "senderId");
    const Json::Value& receivers = body["recieverIds"];
    if (!receivers.isArray() || receivers.empty()) throw Refusal("recieverIds must be a list of texts");
    // All receivers are checked before the first push is stored, so a bad id late in the list
    // cannot leave earlier ones already notified.
    for (const Json::Value& receiver : receivers) {
        if (!receiver.isString() || receiver.asString().empty()) throw Refusal("recieverIds must be a list of texts");
    }
    const Json::Value push = MakeObject(
        {{"senderId", sender}, {"senderName", body["senderName"].asString()}, {"time", Json::Int64{world.Now()}}});
    for (const Json::Value& receiver : receivers) {
        // Read afresh for each receiver, so an id listed twice gets two pushes, and "sent" counts
        // both.
        Json::Value pushes = world.store.Get(kGiftPushes, receiver.asString());
        if (!pushes.isArray()) pushes = Json::Value(Json::arrayValue);
        pushes.append(push);
        world.store.Put(kGiftPushes, receiver.asString(), pushes);
    }
    return Success({{"sent", Json::UInt{receivers.size()}}});
}

} // namespace

void RegisterPlatformEvents(Registry& registry) {
    registry.AddRestMethod("/getAllUserEvents", ListRules);
    registry.AddRestMethod("/getUserEventStatus", DescribeStatus);
    registry.AddRestMethod("/triggerEvent", RecordEvent);
    registry.AddRestMethod("/setUserAttributes", StoreAttributes);
    registry.AddRestMethod("/giftingNotifierLp", PushGift);
}

} // namespace server
