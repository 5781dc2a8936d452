// What the client checks as a machine opens: the player's balances as the server holds them.

#include "server/PlayerRecord.h"
#include "server/Registry.h"

namespace server {

void RegisterMachineEntry(Registry& registry) {
    // The data is the record's typed attributes as they are stored, without the "Value" wrapper of a save.
    registry.AddMethod("User.getUserCurrentDataObjects", [](const RpcCall& call) {
        const PlayerRecord player(call);
        return Accepted(player.Attributes());
    });
}

} // namespace server
