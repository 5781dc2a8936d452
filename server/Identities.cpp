#include "server/Identities.h"

#include "server/Digests.h"
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/World.h"

namespace server {
namespace {

/// By vendor id: the platform id of the device's player.
constexpr char kDevices[] = "devices";

/// Both ids are 128 random bits: whoever holds a player key may save that player's record.
std::string CreateIdentity(World& world) {
    const std::string platformId = "cove" + RandomToken();
    std::string playerKey = RandomToken();
    if (!world.presetPlayerKeys.empty()) {
        playerKey = world.presetPlayerKeys.front();
        world.presetPlayerKeys.pop_front();
    }
    world.store.Put(kIdentities, platformId, MakeObject({{"blob_id", playerKey}}));
    CreatePlayer(world, playerKey);
    return platformId;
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
