/*
 * Hands out the world's shared token at "/token" to a caller with the platform credential, and
 * answers others with 401.
 */
#include "server/Registry.h"

namespace server {

void RegisterRestToken(Registry& registry) {
    registry.AddRoute("/token", [](const Request& request, World& world) -> Reply {
        // The header is compared whole and undecoded, so the setting must hold the credential
        // exactly as sent after "Basic ".
        if (request.Header("authorization") != "Basic " + world.Setting("platformCredential")) {
            return {R"({"error":"bad credential"})", 401};
        }
        return {WriteJson(MakeObject({{"token", world.restToken}}))};
    });
}

} // namespace server
