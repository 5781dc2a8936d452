#include "server/Json.h"
#include "server/Registry.h"
#include "server/World.h"

namespace server {

void RegisterSales(Registry& registry) {
    registry.AddMethod("TimeEventData.getSalesV1", [](const RpcCall& call) { return call.world.data.File("sales"); });
}

} // namespace server
