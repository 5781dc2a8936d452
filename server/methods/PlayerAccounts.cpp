// Who a player is: devices and logins. A device links a login only once it holds it: an e-mail account that it is
// signed in to (EmailAccounts.cpp), or an account of a network that it is signed in to there. A record that holds a
// login belongs to that login, whatever its kind: another person's new login on the same phone gets a record of its
// own.

#include "server/Digests.h"
#include "server/EmailAccounts.h"
#include "server/ForgottenPlayers.h"
#include "server/Identities.h"
#include "server/PlayerRecord.h"
#include "server/SocialNetwork.h"

#include <algorithm>
#include <array>
#include <vector>

namespace server {
namespace {

constexpr int kLinked = 1;
constexpr int kBelongsToAnother = 2;
constexpr int kLoadFreshRecord = 3;
constexpr std::array kRefusedWords = {"darn", "heck"};

Json::Value Declined(int status, const char* message) { return MakeObject({{"status", status}, {"message", message}}); }

/// The login that a parameter object names by "loginType" and "loginId", on the device of its "twId".
struct Login {
    std::string type;
    std::string id;
    std::string platformId;

    explicit Login(const RpcCall& call, std::size_t index)
        : type(call.MemberText(index, "loginType")), id(call.MemberText(index, "loginId")),
          platformId(call.MemberText(index, "twId")) {}

    std::string Key() const { return type + ":" + (type == "email" ? EmailKey(id) : id); }
};

/// The player that the platform id leads to; empty for one never issued.
std::string PlayerOfDevice(World& world, const std::string& platformId) {
    return world.store.Get(kIdentities, platformId)["blob_id"].asString();
}

/// Why the player does not hold the login, or null: an address is held by a player who has shown its password, a
/// network's account by the device that is signed in to it there.
const char* WhyNotHeld(const RpcCall& call, const Login& login, const std::string& player) {
    if (login.type == "email") {
        return MayLinkEmail(call.world, login.id, player) ? nullptr : "the player has not signed in with that address";
    }
    // Another player's id is no secret (friends see it), and its owner's reply would hand over their record.
    return social::IsSignedIn(call.world, login.type, login.id, login.platformId)
               ? nullptr
               : "the device is not signed in to that account";
}

Json::Value Summary(const PlayerRecord& player) {
    Json::Value summary;
    for (const char* name : {"coins", "level", "xp", "levelFactor", "avatar"}) summary[name] = player.Text(name);
    return summary;
}

/// The login goes to the record that the server has just given the device, which has not heard of it yet: status 3
/// has the app load that record. A repeat after a lost reply is answered the same.
Json::Value LinkToFreshPlayer(const RpcCall& call, const Login& asked, const std::string& fresh) {
    if (const char* why = WhyNotHeld(call, asked, fresh)) return Declined(403, why);
    const std::string login = asked.Key();
    const std::string owner = call.world.store.Get(kLogins, login).get("blob_id", fresh).asString();
    if (owner != fresh) return Declined(403, "the device has moved to a record of its own");
    call.world.store.Put(kLogins, login, MakeObject({{"blob_id", fresh}}));
    return Accepted(MakeObject({{"status", kLoadFreshRecord}, {"blobId", fresh}}));
}

/// Whether the player holds an account of the login's network other than the login's own.
bool HoldsAnotherAccountOfItsNetwork(World& world, const std::string& player, const Login& login) {
    if (login.type == "email") return false;
    const std::vector<std::string> ids = LoginIdsOf(world, player, login.type);
    return std::any_of(ids.begin(), ids.end(), [&](const std::string& id) { return id != login.id; });
}

Json::Value UpdateSocialLogin(const RpcCall& call) {
    const std::string caller = PlayerRecord(call).Key();
    const Login asked(call, 1);
    const std::string fresh = FreshPlayerAfter(call.world, asked.platformId, caller);
    if (!fresh.empty()) return LinkToFreshPlayer(call, asked, fresh);
    if (const char* why = WhyNotHeld(call, asked, caller)) return Declined(403, why);
    if (asked.type != "email" && PlayerOfDevice(call.world, asked.platformId) != caller)
        return Declined(403, "the device is another player's");
    const std::string login = asked.Key();
    const Json::Value held = call.world.store.Get(kLogins, login);
    // A new account of a network that the record already holds another account of, or one linked where the device is
    // signed in to none of the record's logins, is another person's, on a shared phone after the first one unlinked
    // theirs on the device only or signed out of their address. Linked to the device's record, it would hand the
    // first player's coins, level and VIP to the second for good, and both logins would lead there from any phone.
    // An address's own sign-up has made that choice already.
    if (held.isNull() && asked.type != "email" &&
        (HoldsAnotherAccountOfItsNetwork(call.world, caller, asked) ||
         IsLeftByTheDevice(call.world, caller, asked.platformId)))
        return LinkToFreshPlayer(call, asked, StartDeviceAfresh(call.world, asked.platformId));
    const std::string owner = held.get("blob_id", caller).asString();
    call.world.store.Put(kLogins, login, MakeObject({{"blob_id", owner}}));

    Json::Value data = MakeObject({{"status", owner == caller ? kLinked : kBelongsToAnother}, {"blobId", owner}});
    if (owner != caller) data["blobData"] = Summary(PlayerRecord(call, owner));
    return Accepted(data);
}

/// From now on the caller's device leads to the record that holds the login that the caller has just signed in with.
/// A repeat, once the device leads there, is answered the same.
Json::Value SwitchPlayer(const RpcCall& call) {
    const std::string caller = PlayerRecord(call).Key();
    const Login login(call, 1);
    const std::string newPlayer = call.MemberText(1, "newBlobId");
    const Json::Value owner = call.world.store.Get(kLogins, login.Key());
    if (owner.isNull() || owner["blob_id"].asString() != newPlayer) return Declined(403, "not that player's login");
    if (const char* why = WhyNotHeld(call, login, caller)) return Declined(403, why);
    const std::string current = PlayerOfDevice(call.world, login.platformId);
    if (current != caller && current != newPlayer) return Declined(403, "not the caller's device");
    call.world.store.Put(kIdentities, login.platformId, owner);
    return Accepted(MakeObject({{"blobId", newPlayer}}));
}

/// Stands in for the check of a one-tap Google token with its issuer: a token passes while a device's account that
/// it was given to is signed in. A confirmed token has "status" 1 in "data"; the app takes any other answer as refused.
Json::Value VerifyGoogleToken(const RpcCall& call) {
    const Json::Value& request = call.Param(0);
    const Json::Value token = request.isObject() ? request["id_token"] : Json::Value();
    if (!token.isString() || token.asString().empty()) return Declined(401, "no token");
    if (!social::IsSignedInAnywhere(call.world, "google", token.asString()))
        return Declined(401, "not a token of ours");
    return Accepted(MakeObject({{"status", kLinked}}));
}

Json::Value SaveProfile(const RpcCall& call, std::size_t playerIndex, std::size_t profileIndex) {
    PlayerRecord player(call, call.Text(playerIndex));
    Json::Value saved;
    for (const char* name : {"fbId", "firstName", "lastName", "email"}) {
        player.SetText(name, call.MemberText(profileIndex, name));
        saved[name]["Value"] = player.Attributes()[name];
    }
    player.Save();
    return Accepted(saved);
}

Json::Value DeletePlayer(const RpcCall& call) {
    const std::string playerKey = call.Text(0);
    CheckDigest(call, 3, {playerKey, call.Text(1)});
    // A repeat after a lost reply hears that the player is gone.
    if (IsForgotten(call.world, playerKey)) return Accepted();
    ForgetPlayer(call.world, PlayerRecord(call).Key());
    call.world.Log("player " + playerKey + " deleted");
    return Accepted();
}

Json::Value CheckName(const RpcCall& call) {
    std::string name = call.Text(3);
    CheckDigest(call, 4, {call.Text(0), call.Text(1), name});
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return Accepted(std::any_of(kRefusedWords.begin(), kRefusedWords.end(),
                                [&](const char* word) { return name.find(word) != std::string::npos; }));
}

} // namespace

void RegisterPlayerAccounts(Registry& registry) {
    registry.AddMethod("User.getGameId", [](const RpcCall& call) {
        return Accepted(MakeObject({{"id", IdentifyPlayer(call.world, "", call.Text(2))}}));
    });
    registry.AddMethod("User.updateGameId", [](const RpcCall& call) {
        return Accepted(MakeObject({{"id", IdentifyPlayer(call.world, call.Text(0), call.Text(2))}}));
    });
    registry.AddMethod("Game.updateSocialLogin", UpdateSocialLogin);
    registry.AddMethod("Game.syncBlobId", SwitchPlayer);
    registry.AddMethod("Googleauth.verifyToken", VerifyGoogleToken);
    registry.AddMethod("User.saveFacebookDetails", [](const RpcCall& call) { return SaveProfile(call, 0, 1); });
    for (const char* method : {"Device.syncToFacebook", "Device.saveFacebookDetails"}) {
        registry.AddMethod(method, [](const RpcCall& call) { return SaveProfile(call, 1, 2); });
    }
    for (const char* attributionPath : {"/confirmCampaign.php", "/updateAttribution.php"}) {
        registry.AddRoute(attributionPath, [](const Request&, World&) { return Reply{WriteJson(Accepted())}; });
    }
    registry.AddMethod("User.clearData", DeletePlayer);
    registry.mayNameForgottenPlayers.insert("User.clearData");
    registry.AddMethod("User.badWordFilter", CheckName);
}

} // namespace server
