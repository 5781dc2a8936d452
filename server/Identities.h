#pragma once

#include <string>

namespace server {

struct World;

/// By platform id: `{"blob_id": ...}`, the key of the record that the platform id leads to.
inline constexpr char kIdentities[] = "identities";

/// The platform id if it is known, else the one known on the device, else a new one with a new player. The device is
/// tied to the result.
std::string IdentifyPlayer(World& world, const std::string& platformId, const std::string& vendorId);

} // namespace server
