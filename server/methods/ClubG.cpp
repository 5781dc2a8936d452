#include "server/Identities.h"
#include "server/Registry.h"

namespace server {
namespace {

Json::Value Declined() { return MakeObject({{"status", "500"}}); }

/// Whether a record other than the caller's holds the card: a card links to one record, as a login does, so that
/// its linking reward is paid once.
bool IsHeldByAnother(const RpcCall& call, const Json::Value& card) {
    const Json::Value& caller = call.Param(0);
    for (const std::string& player : call.world.store.Keys(kClubCards)) {
        const bool isCaller = caller.isString() && caller.asString() == player;
        if (!isCaller && call.world.store.Get(kClubCards, player)["playerId"] == card["playerId"]) return true;
    }
    return false;
}

/// The card now belongs to the caller's record, which may then collect the reward for linking one.
void RecordCard(const RpcCall& call, const Json::Value& card) {
    const Json::Value& player = call.Param(0);
    if (!player.isString() || call.world.store.Get(kPlayers, player.asString()).isNull()) return;
    call.world.store.Put(kClubCards, player.asString(), card);
}

/// The club's members are the rows of "clubMembers.json". A request names one by card number and last name, or by
/// the launch options that the companion app hands over.
Json::Value ValidateUser(const RpcCall& call) {
    const Json::Value& card = call.Param(3);
    if (!card.isObject()) throw Refusal("the fourth parameter must describe a card");

    const auto matches = [&card](const char* key, const Json::Value& member) { return card[key] == member[key]; };
    for (const Json::Value& member : call.world.data.File("clubMembers")) {
        if ((matches("playerId", member) && matches("playerLastname", member)) ||
            (member.isMember("zazizeData") && matches("zazizeData", member))) {
            const Json::Value validated =
                MakeObject({{"playerId", member["playerId"]}, {"playerLastname", member["playerLastname"]}});
            if (IsHeldByAnother(call, validated)) {
                call.world.Log("club card " + validated["playerId"].asString() + " is linked to another record");
                return Declined();
            }
            RecordCard(call, validated);
            return MakeObject({{"status", "200"}, {"data", validated}});
        }
    }
    return Declined();
}

} // namespace

void RegisterClubG(Registry& registry) { registry.AddMethod("ClubG.validateUser", ValidateUser); }

} // namespace server
