#pragma once

#include <string>

namespace server {

struct World;

/// By platform id: `{"blob_id": ...}`, the key of the record that the platform id leads to.
inline constexpr char kIdentities[] = "identities";
/// By login type and id ("email:ann@ex.io"): `{"blob_id": ...}`, the player who holds the login.
inline constexpr char kLogins[] = "logins";

/// The platform id if it is known, else the one known on the device, else a new one with a new player. The device is
/// tied to the result.
std::string IdentifyPlayer(World& world, const std::string& platformId, const std::string& vendorId);
/// The platform id that the device was last tied to; empty for a device never seen.
std::string PlatformIdOfDevice(World& world, const std::string& vendorId);

} // namespace server
