#include "server/Digests.h"
#include "server/EmailAccounts.h"
#include "server/Identities.h"
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/Registry.h"
#include "server/World.h"
#include "server/methods/DailyChallenges.h"
#include "server/methods/Sales.h"

namespace server {

namespace {

/// The player that the client names, else the one known on its device, else a new one; a fresh one where the device
/// signed out of the login that its record belongs to.
Json::Value Identify(const RpcCall& call) {
    Store& store = call.world.store;
    // A device that remembers its platform id sends no details, as an empty text.
    const Json::Value& details = call.Param(3);
    if (!details.isNull() && !details.isString() && !details.isObject())
        throw WrongParameter("parameter 3", "an object");
    const std::string device = details.isObject() ? call.MemberText(3, "vendorId") : "";
    const std::string platformId = IdentifyPlayer(call.world, call.Param(2).isNull() ? "" : call.Text(2), device);
    // A phone whose player signed out starts its next player on a record of their own, not on the last one's.
    StartDeviceOnItsRecord(call.world, platformId);
    Json::Value ids = store.Get(kIdentities, platformId);
    ids["tw_id"] = platformId;
    return ids;
}

/// Which kinds of login the player holds, by type, as the game reads them at every start, and the state of the
/// player's address unless the device signed out of it. What the stored reply already says of the player (its
/// onboarding, its e-mail's verification, a kind it marks held) is kept.
Json::Value LoginKinds(World& world, const std::string& player, const std::string& platformId, Json::Value kinds) {
    if (!kinds.isObject()) kinds = Json::Value(Json::objectValue);
    for (const char* type : {"apple", "google", "facebook", "email"}) {
        if (!kinds[type].isBool()) kinds[type] = false;
    }
    for (const std::string& login : LoginsOf(world, player)) {
        const std::string type = login.substr(0, login.find(':'));
        if (kinds.isMember(type)) kinds[type] = true;
    }
    if (!kinds.isMember("emailVerificationDetails")) {
        const Json::Value details = EmailVerificationDetails(world, player, platformId);
        if (!details.isNull()) kinds["emailVerificationDetails"] = details;
    }
    return kinds;
}

Json::Value GetInitConfig(const RpcCall& call) {
    World& world = call.world;
    Json::Value reply = world.data.File("initConfig");
    reply["gameIdObject"]["data"] = Identify(call);
    const Json::Value& ids = reply["gameIdObject"]["data"];
    reply["blobIdData"] = LoginKinds(world, ids["blob_id"].asString(), ids["tw_id"].asString(), reply["blobIdData"]);
    reply["sessionId"] = "session" + std::to_string(world.store.NextNumber("sessions"));
    reply["serverTime"] = Json::Int64(world.Now());
    reply["gameDataTimeStamp"] = world.data.Stamp("sheets");
    reply["machineConfigTimeStamp"] = world.data.Stamp("machines");
    if (reply["isCCPA"].asBool()) {
        reply["isCCPA"] = world.store.Get("ccpa", reply["gameIdObject"]["data"]["blob_id"].asString()).isNull();
    }
    return reply;
}

/// The machine configuration, with the checksum of each pack that the file host serves filled in where the data
/// leaves it empty: the packs are built with the game, so the data cannot know them.
Json::Value GetMachineConfig(const RpcCall& call) {
    Json::Value config = call.world.data.Folder("machines");
    for (Json::Value& pack : config["casinoAssets"]) {
        if (!pack.isObject() || !pack["checksum"].asString().empty()) continue;
        const std::string checksum = Md5OfFile(call.world.downloads / pack["assetURL"].asString());
        if (!checksum.empty()) pack["checksum"] = checksum;
    }
    return config;
}

Json::Value SetCCPA(const RpcCall& call) {
    const std::string player = PlayerRecord(call).Key();
    call.world.store.Put("ccpa", player, MakeObject({{"optedOut", call.Int64(3) != 0}}));
    return MakeObject({{"status", 200}});
}

} // namespace

void RegisterConfiguration(Registry& registry) {
    registry.AddMethod("Game.getInitConfig", GetInitConfig);
    registry.AddMethod("Privacy.setCCPA", SetCCPA);
    registry.AddMethod("GameData.getGameData", [](const RpcCall& call) {
        return MakeObject({{"content", call.world.data.Sheets()}});
    });
    registry.AddMethod("machineConfig.getAllMachineConfig", GetMachineConfig);
    registry.AddMethod("TimeEventData.getEvents", [](const RpcCall& call) {
        if (AsksForDailyChallenges(call)) return DailyChallengeEvents(call);
        if (AsksForLimitedTimeEvents(call)) return LimitedTimeEvents(call);
        return MakeObject({{"status", true}, {"events", call.world.data.File("timedEvents")}});
    });
    registry.AddMethod("MarketingEvents.getAllEvents", [](const RpcCall& call) {
        return MakeObject({{"data", MakeObject({{"eventList", call.world.data.File("marketingEvents")}})}});
    });
}

} // namespace server
