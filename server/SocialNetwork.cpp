/*
 * Keeps accounts, friendships, app requests and sign-ins as JSON documents in the world's store,
 * with no state outside it. Sign-ins are keyed by network and device, so a question about an
 * account or a player scans those keys. A change of sign-in is stored first and then compared with
 * the logins of the device's player record, which settles whether the device stays on that record.
 * Friends and senders are kept by id alone, and their names are looked up when they are read.
 */
#include "server/SocialNetwork.h"

#include "server/Digests.h"
#include "server/EmailAccounts.h"
#include "server/Identities.h"
#include "server/Json.h"
#include "server/World.h"

#include <algorithm>

namespace server::social {
namespace {

constexpr char kAccounts[] = "socialAccounts";
constexpr char kAppRequests[] = "socialAppRequests";
/// By network and vendor id ("apple:VENDOR"): `{"id": ...}`, the account that the device is signed in to.
constexpr char kSignIns[] = "networkSignIns";

std::string SignInKey(const std::string& network, const std::string& device) { return network + ":" + device; }

/// The vendor ids of the devices signed in to the account.
std::vector<std::string> DevicesSignedIn(World& world, const std::string& network, const std::string& id) {
    std::vector<std::string> devices;
    if (id.empty()) return devices;
    // With no device the key is just "apple:". The colon keeps a network from matching another
    // whose name only begins the same way.
    const std::string prefix = SignInKey(network, {});
    for (const std::string& key : world.store.Keys(kSignIns)) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        if (world.store.Get(kSignIns, key)["id"].asString() == id) devices.push_back(key.substr(prefix.size()));
    }
    return devices;
}

// An account that is not stored reads as one with an empty name and no friends. Reading does not
// create it; only a later Put does.
Json::Value Account(World& world, const std::string& id) {
    Json::Value account = world.store.Get(kAccounts, id);
    if (!account.isObject()) account = MakeObject({{"name", ""}, {"friends", Json::Value(Json::arrayValue)}});
    return account;
}

std::string NameOf(World& world, const std::string& id) { return Account(world, id)["name"].asString(); }

// Adds one direction only. The given name fills an empty one but never replaces a name already
// set.
void AddFriend(World& world, const Friend& to, const Friend& added) {
    Json::Value account = Account(world, to.id);
    if (account["name"].asString().empty()) account["name"] = to.name;
    for (const Json::Value& known : account["friends"]) {
        // Already a friend: the id is not listed twice, but the account is still written, as its
        // name may just have been filled in.
        if (known.asString() == added.id) return world.store.Put(kAccounts, to.id, account);
    }
    account["friends"].append(added.id);
    world.store.Put(kAccounts, to.id, account);
}

// A login that does not exist reads as an empty "blob_id", which would equal an empty player, so
// the caller has to rule that out first.
bool IsLinkedTo(World& world, const std::string& network, const std::string& id, const std::string& player) {
    return !id.empty() && world.store.Get(kLogins, network + ":" + id)["blob_id"].asString() == player;
}

/// An unlink, like a logout of an address, leaves the device's record to its own player: once the device is signed in
/// to none of the record's logins, its next start is on a fresh guest record, and signing in to one again keeps it.
void FollowTheRecordsLogins(World& world, const std::string& network, const std::string& device,
                            const std::string& before, const std::string& now) {
    const std::string platformId = PlatformIdOfDevice(world, device);
    const std::string player = world.store.Get(kIdentities, platformId)["blob_id"].asString();
    if (platformId.empty() || player.empty()) return;
    // The device has come to one of the record's own logins, so a fresh start that an earlier
    // sign-out asked for is called off.
    if (IsLinkedTo(world, network, now, player)) return StartAfreshAtNextStart(world, platformId, false);
    // Leaving an account that the record is not linked to changes nothing. With Apple and Google
    // both linked and signed in, signing out of Apple alone keeps the record; signing out of
    // Google as well gives it up.
    if (IsLinkedTo(world, network, before, player) && !IsSignedInToALoginOf(world, player, platformId))
        StartAfreshAtNextStart(world, platformId, true);
}

} // namespace

void SetAccount(World& world, const std::string& id, const std::string& name) {
    Json::Value account = Account(world, id);
    account["name"] = name;
    world.store.Put(kAccounts, id, account);
}

void Befriend(World& world, const Friend& one, const Friend& other) {
    AddFriend(world, one, other);
    AddFriend(world, other, one);
}

// Names are read from the friends' own accounts on each call, so a rename shows at once in every
// list.
std::vector<Friend> FriendsOf(World& world, const std::string& id) {
    std::vector<Friend> friends;
    const Json::Value account = Account(world, id);
    for (const Json::Value& known : account["friends"]) {
        friends.push_back({known.asString(), NameOf(world, known.asString())});
    }
    return friends;
}

std::vector<std::string> SendAppRequests(World& world, const std::string& from, const std::vector<std::string>& to,
                                         const std::string& message, const std::string& data) {
    std::vector<std::string> ids;
    // A receiver named twice gets two requests, each with an id of its own.
    for (const std::string& receiver : to) {
        const std::string id = RandomToken();
        world.store.Put(kAppRequests, id,
                        MakeObject({{"from", from},
                                    {"to", receiver},
                                    {"message", message},
                                    {"data", data},
                                    {"time", Json::Int64{world.Now()}},
                                    {"deleted", false}}));
        ids.push_back(id);
    }
    return ids;
}

// Keys come in the order of their last write. Deleting rewrites a request and so moves its key to
// the end, but deleted ones are skipped here, and the others keep the order in which they were
// sent.
Json::Value AppRequestsFor(World& world, const std::string& to) {
    Json::Value requests(Json::arrayValue);
    for (const std::string& id : world.store.Keys(kAppRequests)) {
        const Json::Value request = world.store.Get(kAppRequests, id);
        if (request["to"].asString() != to || request["deleted"].asBool()) continue;
        const std::string sender = request["from"].asString();
        requests.append(MakeObject({{"id", id},
                                    {"message", request["message"]},
                                    {"data", request["data"]},
                                    {"from", MakeObject({{"id", sender}, {"name", NameOf(world, sender)}})}}));
    }
    return requests;
}

Json::Value FindAppRequest(World& world, const std::string& requestId) {
    return world.store.Get(kAppRequests, requestId);
}

// Only marks the request, so that FindAppRequest still finds it. Deleting it a second time also
// returns true.
bool DeleteAppRequest(World& world, const std::string& requestId, const std::string& to) {
    Json::Value request = world.store.Get(kAppRequests, requestId);
    if (!request.isObject() || request["to"].asString() != to) return false;
    request["deleted"] = true;
    world.store.Put(kAppRequests, requestId, request);
    return true;
}

void SetSignIn(World& world, const std::string& network, const std::string& device, const std::string& id) {
    // Has to be read before the write below, which replaces or removes it.
    const std::string before = world.store.Get(kSignIns, SignInKey(network, device))["id"].asString();
    if (id.empty()) {
        world.store.Remove(kSignIns, SignInKey(network, device));
    } else {
        world.store.Put(kSignIns, SignInKey(network, device), MakeObject({{"id", id}}));
    }
    // Signing in again to the same account leaves the record's state alone.
    if (before != id) FollowTheRecordsLogins(world, network, device, before, id);
}

bool IsSignedIn(World& world, const std::string& network, const std::string& id, const std::string& platformId) {
    if (platformId.empty()) return false;
    const std::vector<std::string> devices = DevicesSignedIn(world, network, id);
    return std::any_of(devices.begin(), devices.end(),
                       [&](const std::string& device) { return PlatformIdOfDevice(world, device) == platformId; });
}

bool IsSignedInAnywhere(World& world, const std::string& network, const std::string& id) {
    return !DevicesSignedIn(world, network, id).empty();
}

// A linked account that is also signed in is not repeated: with F1 linked, and F1 and F2 signed in
// on two of the player's devices, the result is F1, F2.
std::vector<std::string> AccountsOf(World& world, const std::string& player) {
    std::vector<std::string> accounts = LoginIdsOf(world, player, kSocialNetworkLogin);
    const std::string prefix = SignInKey(kSocialNetworkLogin, {});
    for (const std::string& key : world.store.Keys(kSignIns)) {
        if (!key.starts_with(prefix)) continue;
        const std::string platformId = PlatformIdOfDevice(world, key.substr(prefix.size()));
        if (platformId.empty() || world.store.Get(kIdentities, platformId)["blob_id"].asString() != player) continue;
        const std::string id = world.store.Get(kSignIns, key)["id"].asString();
        if (std::find(accounts.begin(), accounts.end(), id) == accounts.end()) accounts.push_back(id);
    }
    return accounts;
}

} // namespace server::social
