#include "server/Identities.h"
#include "server/Registry.h"

namespace server {
namespace {

Json::Value Declined() { return MakeObject({{"status", "500"}}); }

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
            RecordCard(call, validated);
            return MakeObject({{"status", "200"}, {"data", validated}});
        }
    }
    return Declined();
}

} // namespace

void RegisterClubG(Registry& registry) { registry.AddMethod("ClubG.validateUser", ValidateUser); }

} // namespace server
