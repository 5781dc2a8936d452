#include "server/PlayerRecord.h"

#include "server/Digests.h"

namespace server {
namespace {

/// A new player's first coins are the welcome bonus: the client's first save would overwrite any others.
constexpr std::int64_t kStartingCoins = 0;
constexpr std::int64_t kStartingLevel = 1;
/// Enough to tell the players of a board apart, and short enough to read where a row has no name.
constexpr std::size_t kPublicNameDigits = 12;

} // namespace

PlayerRecord::PlayerRecord(World& world, std::string playerKey) : world(world), key(std::move(playerKey)) {
    if (key.empty()) throw Refusal("no player named");
    attributes = world.store.Get(kPlayers, key);
    if (!attributes.empty()) return;
    isNew = true;
    SetNumber("coins", kStartingCoins);
    SetNumber("level", kStartingLevel);
    SetNumber("joiningDate", world.Now());
}

PlayerRecord::PlayerRecord(const RpcCall& call, std::string playerKey)
    : PlayerRecord(call.world, std::move(playerKey)) {
    if (isNew) throw Refusal("no player has the key " + key);
}

std::string PlayerRecord::Text(const std::string& name) const {
    const Json::Value& typed = attributes[name];
    return typed[typed.isMember("N") ? "N" : "S"].asString();
}

Json::Value PlayerRecord::Document(const std::string& name) const {
    return ParseJson(Text(name + "_")).value_or(Json::Value());
}

void PlayerRecord::SetAttribute(const std::string& name, const Json::Value& typedValue) {
    const bool isTyped =
        typedValue.isObject() && typedValue.size() == 1 && (typedValue["N"].isString() || typedValue["S"].isString());
    if (!isTyped) throw Refusal(name + " is not a typed value");
    attributes[name] = typedValue;
}

void PlayerRecord::SetText(const std::string& name, const std::string& text) {
    attributes[name] = MakeObject({{"S", text.empty() ? "null" : text}});
}

void PlayerRecord::SetNumber(const std::string& name, std::int64_t number) {
    attributes[name] = MakeObject({{"N", std::to_string(number)}});
}

void PlayerRecord::SetDocument(const std::string& name, const Json::Value& document) {
    SetText(name + "_", WriteJson(document));
}

void PlayerRecord::Add(const std::string& name, std::int64_t amount) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(Number(name), amount, &sum)) throw Refusal(name + " is out of range");
    if (amount < 0 && sum < 0)
        throw Refusal("adding " + std::to_string(amount) + " " + name + " leaves less than none");
    SetNumber(name, sum);
}

void PlayerRecord::Save() { world.store.Put(kPlayers, key, attributes); }

void CreatePlayer(World& world, const std::string& key) { PlayerRecord(world, key).Save(); }

std::string PublicName(const std::string& key) { return "p" + Md5("public name|" + key).substr(0, kPublicNameDigits); }

std::string NameFor(const std::string& viewer, const std::string& key) { return key == viewer ? key : PublicName(key); }

void CheckDigest(const RpcCall& call, std::size_t index, const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += text + "|";
    if (call.Text(index) != Md5(joined + call.world.Setting("socialAppSecret"))) throw Refusal("wrong digest");
}

Json::Value Accepted(const Json::Value& data) {
    Json::Value reply = MakeObject({{"status", 200}});
    if (!data.isNull()) reply["data"] = data;
    return reply;
}

} // namespace server
