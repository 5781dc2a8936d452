// Who a player is: devices and logins. A device links a login only once it holds it: an e-mail account that it is
// signed in to (EmailAccounts.cpp), or an account of a network that it is signed in to there.

#include "server/Digests.h"
#include "server/EmailAccounts.h"
#include "server/Identities.h"
#include "server/PlayerRecord.h"
#include "server/SocialNetwork.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

constexpr int kLinked = 1;
constexpr int kBelongsToAnother = 2;
constexpr std::array kRefusedWords = {"darn", "heck"};

Json::Value Declined(int status, const char* message) { return MakeObject({{"status", status}, {"message", message}}); }

std::string LoginKey(const Json::Value& login) {
    const std::string type = login["loginType"].asString();
    const std::string id = login["loginId"].asString();
    return type + ":" + (type == "email" ? EmailKey(id) : id);
}

Json::Value Summary(const PlayerRecord& player) {
    Json::Value summary;
    for (const char* name : {"coins", "level", "xp", "levelFactor", "avatar"}) summary[name] = player.Text(name);
    return summary;
}

Json::Value UpdateSocialLogin(const RpcCall& call) {
    const std::string caller = call.Text(0);
    const Json::Value& asked = call.Param(1);
    const std::string login = LoginKey(asked);
    const std::string id = asked["loginId"].asString();
    if (asked["loginType"] == "email") {
        if (!MayLinkEmail(call.world, id, caller))
            return Declined(403, "the player has not signed in with that address");
    } else if (!social::IsSignedIn(call.world, asked["loginType"].asString(), id, asked["twId"].asString())) {
        // Another player's id is no secret (friends see it), and its owner's reply would hand over their record.
        return Declined(403, "the device is not signed in to that account");
    }
    const std::string owner = call.world.store.Get(kLogins, login).get("blob_id", caller).asString();
    call.world.store.Put(kLogins, login, MakeObject({{"blob_id", owner}}));

    Json::Value data = MakeObject({{"status", owner == caller ? kLinked : kBelongsToAnother}, {"blobId", owner}});
    if (owner != caller) data["blobData"] = Summary(PlayerRecord(call, owner));
    return Accepted(data);
}

/// From now on the device's platform id leads to the record that holds the login.
Json::Value SwitchPlayer(const RpcCall& call) {
    const Json::Value& move = call.Param(1);
    const Json::Value owner = call.world.store.Get(kLogins, LoginKey(move));
    if (owner.isNull() || owner["blob_id"] != move["newBlobId"]) return Declined(403, "not that player's login");
    call.world.store.Put(kIdentities, move["twId"].asString(), owner);
    return Accepted(MakeObject({{"blobId", owner["blob_id"]}}));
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

Json::Value SaveProfile(const RpcCall& call, const std::string& playerKey, const Json::Value& profile) {
    PlayerRecord player(call, playerKey);
    Json::Value saved;
    for (const char* name : {"fbId", "firstName", "lastName", "email"}) {
        player.SetText(name, profile[name].asString());
        saved[name]["Value"] = player.Attributes()[name];
    }
    player.Save();
    return Accepted(saved);
}

Json::Value DeletePlayer(const RpcCall& call) {
    const std::string playerKey = call.Text(0);
    CheckDigest(call, 3, {playerKey, call.Text(1)});
    Store& store = call.world.store;
    store.Remove(kPlayers, playerKey);
    for (const char* collection : {kLogins, kIdentities}) {
        for (const std::string& key : store.Keys(collection)) {
            if (store.Get(collection, key)["blob_id"] == playerKey) store.Remove(collection, key);
        }
    }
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
    registry.AddMethod("User.saveFacebookDetails",
                       [](const RpcCall& call) { return SaveProfile(call, call.Text(0), call.Param(1)); });
    for (const char* method : {"Device.syncToFacebook", "Device.saveFacebookDetails"}) {
        registry.AddMethod(method, [](const RpcCall& call) { return SaveProfile(call, call.Text(1), call.Param(2)); });
    }
    for (const char* attributionPath : {"/confirmCampaign.php", "/updateAttribution.php"}) {
        registry.AddRoute(attributionPath, [](const Request&, World&) { return Reply{WriteJson(Accepted())}; });
    }
    registry.AddMethod("User.clearData", DeletePlayer);
    registry.AddMethod("User.badWordFilter", CheckName);
}

} // namespace server
