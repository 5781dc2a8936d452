#pragma once

#include <string>
#include <vector>

namespace server {

struct World;

/// By platform id: `{"blob_id": ...}`, the key of the record that the platform id leads to.
inline constexpr char kIdentities[] = "identities";
/// By login type and id ("email:ann@ex.io"): `{"blob_id": ...}`, the player who holds the login.
inline constexpr char kLogins[] = "logins";
/// By player key: `{"playerId", "playerLastname"}`, the players club's card that the player last validated.
inline constexpr char kClubCards[] = "clubCards";
/// The login type of the social network's accounts, as the game links them.
inline constexpr char kSocialNetworkLogin[] = "facebook";

/// The platform id if it is known, else the one known on the device, else a new one with a new player. The device is
/// tied to the result.
std::string IdentifyPlayer(World& world, const std::string& platformId, const std::string& vendorId);
/// A record that holds a login belongs to whoever holds that login: another person on the same phone gets a record of
/// their own. The device's platform id leads from now on to a new guest record, whose key is returned.
std::string StartDeviceAfresh(World& world, const std::string& platformId);
/// The record that `StartDeviceAfresh` moved the device to from `left`, while the device still leads there; else empty.
/// A call that the device sent with the key that it left, before it heard of the move, is its own.
std::string FreshPlayerAfter(World& world, const std::string& platformId, const std::string& left);
/// Whether the device is to leave its present record for a fresh one at its next start, as after it signed out of the
/// login that the record belongs to.
void StartAfreshAtNextStart(World& world, const std::string& platformId, bool due);
/// At a start, which names the device's record to it: the fresh record that is due, and the end of what the key that
/// the device left may still do for it (`FreshPlayerAfter`).
void StartDeviceOnItsRecord(World& world, const std::string& platformId);
/// The platform id that the device was last tied to; empty for a device never seen.
std::string PlatformIdOfDevice(World& world, const std::string& vendorId);
/// The logins linked to the player, as "TYPE:ID", in the order that they were linked.
std::vector<std::string> LoginsOf(World& world, const std::string& player);
/// The ids of the player's linked logins of one type ("facebook").
std::vector<std::string> LoginIdsOf(World& world, const std::string& player, const std::string& type);

} // namespace server
