#include "server/Identities.h"

#include "server/Json.h"
#include "server/Store.h"

namespace server {
namespace {

/// By vendor id: the platform id of the device's player.
constexpr char kDevices[] = "devices";

std::string CreateIdentity(Store& store) {
    const std::string number = std::to_string(store.NextNumber(kIdentities));
    store.Put(kIdentities, "cove" + number, MakeObject({{"blob_id", "player" + number}}));
    return "cove" + number;
}

} // namespace

std::string IdentifyPlayer(Store& store, const std::string& platformId, const std::string& vendorId) {
    const auto isKnown = [&](const std::string& id) { return !store.Get(kIdentities, id).isNull(); };
    std::string id = platformId;
    if (!isKnown(id)) id = store.Get(kDevices, vendorId)["tw_id"].asString();
    if (!isKnown(id)) id = CreateIdentity(store);
    if (!vendorId.empty()) store.Put(kDevices, vendorId, MakeObject({{"tw_id", id}}));
    return id;
}

} // namespace server
