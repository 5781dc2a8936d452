#include "server/Identities.h"

#include "server/Digests.h"
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/Store.h"
#include "server/World.h"

namespace server {
namespace {

/// By vendor id: the platform id of the device's player.
constexpr char kDevices[] = "devices";
/// By platform id: `{"from", "to"}`, the record that the device left for a fresh one of its own, and that one.
constexpr char kFreshStarts[] = "freshStarts";
/// By platform id: `{"blob_id"}`, the record that the device is to leave for a fresh one at its next start.
constexpr char kDueFreshStarts[] = "dueFreshStarts";

/// Both ids are 128 random bits: whoever holds a player key may save that player's record. A fresh record never takes
/// a preset key that a record has already: the new player would be handed that record.
std::string NewPlayer(World& world, const std::string& platformId, bool fresh = false) {
    std::string playerKey = RandomToken();
    if (!world.presetPlayerKeys.empty()) {
        if (!fresh || world.store.Get(kPlayers, world.presetPlayerKeys.front()).isNull())
            playerKey = world.presetPlayerKeys.front();
        world.presetPlayerKeys.pop_front();
    }
    world.store.Put(kIdentities, platformId, MakeObject({{"blob_id", playerKey}}));
    CreatePlayer(world, playerKey);
    return playerKey;
}

std::string CreateIdentity(World& world) {
    const std::string platformId = "cove" + RandomToken();
    NewPlayer(world, platformId);
    return platformId;
}

std::string PlayerOf(World& world, const std::string& platformId) {
    return world.store.Get(kIdentities, platformId)["blob_id"].asString();
}

} // namespace

std::string IdentifyPlayer(World& world, const std::string& platformId, const std::string& vendorId) {
    Store& store = world.store;
    const auto isKnown = [&](const std::string& id) { return !store.Get(kIdentities, id).isNull(); };
    std::string id = platformId;
    if (!isKnown(id)) id = store.Get(kDevices, vendorId)["tw_id"].asString();
    if (!isKnown(id)) id = CreateIdentity(world);
    if (!vendorId.empty()) store.Put(kDevices, vendorId, MakeObject({{"tw_id", id}}));
    return id;
}

std::string StartDeviceAfresh(World& world, const std::string& platformId) {
    const std::string left = PlayerOf(world, platformId);
    const std::string fresh = NewPlayer(world, platformId, true);
    world.store.Put(kFreshStarts, platformId, MakeObject({{"from", left}, {"to", fresh}}));
    world.store.Remove(kDueFreshStarts, platformId);
    return fresh;
}

std::string FreshPlayerAfter(World& world, const std::string& platformId, const std::string& left) {
    const Json::Value start = world.store.Get(kFreshStarts, platformId);
    const std::string fresh = start["to"].asString();
    if (left.empty() || start["from"].asString() != left || PlayerOf(world, platformId) != fresh) return {};
    return fresh;
}

void StartAfreshAtNextStart(World& world, const std::string& platformId, bool due) {
    if (!due) return world.store.Remove(kDueFreshStarts, platformId);
    world.store.Put(kDueFreshStarts, platformId, MakeObject({{"blob_id", PlayerOf(world, platformId)}}));
}

void StartDeviceOnItsRecord(World& world, const std::string& platformId) {
    const Json::Value due = world.store.Get(kDueFreshStarts, platformId);
    // A device moved to another record since (a switch) has left the one that it signed out of already.
    if (!due.isNull() && due["blob_id"].asString() == PlayerOf(world, platformId)) NewPlayer(world, platformId, true);
    world.store.Remove(kDueFreshStarts, platformId);
    // The start tells the device its record: the key that it left acts for it no more.
    world.store.Remove(kFreshStarts, platformId);
}

std::string PlatformIdOfDevice(World& world, const std::string& vendorId) {
    return world.store.Get(kDevices, vendorId)["tw_id"].asString();
}

std::vector<std::string> LoginsOf(World& world, const std::string& player) {
    std::vector<std::string> logins;
    for (const std::string& login : world.store.Keys(kLogins)) {
        if (world.store.Get(kLogins, login)["blob_id"].asString() == player) logins.push_back(login);
    }
    return logins;
}

std::vector<std::string> LoginIdsOf(World& world, const std::string& player, const std::string& type) {
    std::vector<std::string> ids;
    const std::string prefix = type + ":";
    for (const std::string& login : LoginsOf(world, player)) {
        if (login.starts_with(prefix)) ids.push_back(login.substr(prefix.size()));
    }
    return ids;
}

} // namespace server
