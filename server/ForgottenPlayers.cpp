#include "server/ForgottenPlayers.h"

#include "server/Digests.h"
#include "server/Json.h"
#include "server/Registry.h"
#include "server/World.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace server {
namespace {

/// By the digest of a deleted player's key.
constexpr char kForgotten[] = "forgottenPlayers";
/// Collections whose rows stay when a member names the player, which loses only that member: the other players'
/// records, and the weeks' draws, which keep their winner's name as the other entrants saw it.
const std::set<std::string, std::less<>> kRowsThatStay = {kPlayers, "sweepstakesDraws"};
/// Player keys are 32 digits; what is much longer is no key, and is not looked up.
constexpr std::size_t kLongestKey = 64;
/// Deep enough for the objects of a call's parameters and their lists.
constexpr int kDeepestLookUp = 3;

std::string Digest(const std::string& key) { return Md5("forgotten player|" + key); }

bool IsWordCharacter(char character) { return std::isalnum(static_cast<unsigned char>(character)) != 0; }

/// Removes, at any depth, the list entries and the members whose names name the key. True when what is left still
/// names it outside any list, so that the value as a whole belongs to the player.
bool Scrub(Json::Value& value, const std::string& key) {
    if (value.isString()) return NamesKey(value.asString(), key);
    if (value.isArray()) {
        Json::Value kept(Json::arrayValue);
        for (Json::Value& element : value) {
            if (!Scrub(element, key)) kept.append(std::move(element));
        }
        value = std::move(kept);
        return false;
    }
    if (!value.isObject()) return false;
    bool names = false;
    for (const std::string& name : value.getMemberNames()) {
        if (NamesKey(name, key)) {
            value.removeMember(name);
            continue;
        }
        names |= Scrub(value[name], key);
    }
    return names;
}

void ForgetInRow(Store& store, const std::string& collection, const std::string& rowKey, const std::string& key) {
    if (NamesKey(rowKey, key)) return store.Remove(collection, rowKey);
    const Json::Value stored = store.Get(collection, rowKey);
    Json::Value document = stored;
    if (!kRowsThatStay.contains(collection)) {
        if (Scrub(document, key)) return store.Remove(collection, rowKey);
    } else if (document.isObject()) {
        for (const std::string& name : document.getMemberNames()) {
            if (NamesKey(name, key) || Scrub(document[name], key)) document.removeMember(name);
        }
    }
    if (document != stored) store.Put(collection, rowKey, document);
}

void CollectTexts(const Json::Value& value, int depth, std::vector<std::string>& texts) {
    if (value.isString() && value.asString().size() <= kLongestKey) texts.push_back(value.asString());
    if (depth == kDeepestLookUp || !(value.isObject() || value.isArray())) return;
    for (const Json::Value& member : value) CollectTexts(member, depth + 1, texts);
}

} // namespace

bool NamesKey(const std::string& text, const std::string& key) {
    if (key.empty()) return false;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const bool startsWord = at == 0 || !IsWordCharacter(text[at - 1]);
        const std::size_t end = at + key.size();
        if (startsWord && (end == text.size() || !IsWordCharacter(text[end]))) return true;
    }
    return false;
}

void ForgetPlayer(World& world, const std::string& key) {
    Store& store = world.store;
    for (const std::string& collection : store.Collections()) {
        for (const std::string& rowKey : store.Keys(collection)) ForgetInRow(store, collection, rowKey, key);
    }
    store.Put(kForgotten, Digest(key), MakeObject({{"time", Json::Int64{world.Now()}}}));
}

void RefuseForgottenPlayers(World& world, const std::vector<Json::Value>& sent) {
    // Asked before every call: while nobody has been deleted, this is one look into the index.
    if (world.store.IsEmpty(kForgotten)) return;
    const std::vector<std::string> forgotten = world.store.Keys(kForgotten);
    std::vector<std::string> texts;
    for (const Json::Value& value : sent) CollectTexts(value, 0, texts);
    for (const std::string& text : texts) {
        if (std::find(forgotten.begin(), forgotten.end(), Digest(text)) != forgotten.end())
            throw Refusal("a call names the deleted player " + text);
    }
}

bool IsForgotten(World& world, const std::string& key) { return !world.store.Get(kForgotten, Digest(key)).isNull(); }

void ReissueKey(World& world, const std::string& key) { world.store.Remove(kForgotten, Digest(key)); }

} // namespace server
