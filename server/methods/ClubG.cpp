#include "server/Registry.h"

namespace server {
namespace {

Json::Value Declined() { return MakeObject({{"status", "500"}}); }

/// The club's members are the rows of "clubMembers.json". A request names one by card number and last name, or by
/// the launch options that the companion app hands over.
Json::Value ValidateUser(const RpcCall& call) {
    const Json::Value& card = call.Param(3);
    if (!card.isObject()) throw Refusal("the fourth parameter must describe a card");

    const auto matches = [&card](const char* key, const Json::Value& member) { return card[key] == member[key]; };
    for (const Json::Value& member : call.world.data.File("clubMembers")) {
        if ((matches("playerId", member) && matches("playerLastname", member)) ||
            (member.isMember("zazizeData") && matches("zazizeData", member))) {
            return MakeObject({{"status", "200"},
                               {"data", MakeObject({{"playerId", member["playerId"]},
                                                    {"playerLastname", member["playerLastname"]}})}});
        }
    }
    return Declined();
}

} // namespace

void RegisterClubG(Registry& registry) { registry.AddMethod("ClubG.validateUser", ValidateUser); }

} // namespace server
