/*
 * Issues and checks per-player tokens for the web games. /api/token gives a token to a caller that
 * presents the configured Basic credential, and /api/validateToken computes the token again for
 * the player named in the body and compares it with the Bearer header. Both routes depend on
 * WebGameTokenFor, so a change to its formula alters issuing and checking together.
 */
#include "server/methods/WebGameToken.h"

#include "server/Digests.h"
#include "server/Registry.h"

namespace server {
namespace {

/// The "userID" member of a form body such as "appId=1&userID=scc_7&platform=google".
std::string PlayerOf(const std::string& body) {
    const std::string key = "userID=";
    // The '&' keeps a longer name that ends in "userID=" from matching. In the example above the
    // '&' is at 7, so the key starts at 8 and the value runs from 15 to 20: "scc_7".
    std::size_t at = body.rfind('&' + key);
    at = body.starts_with(key) ? 0 : at == std::string::npos ? at : at + 1;
    if (at == std::string::npos) return {};
    const std::size_t start = at + key.size();
    // Without a later '&' the length is huge, and substr cuts it at the end of the body.
    return body.substr(start, body.find('&', start) - start);
}

Reply Answer(const Json::Value& reply, int status = 200) { return {WriteJson(reply), status}; }

} // namespace

std::string WebGameTokenFor(const std::string& player, const World& world) {
    return Md5("web-game|" + player + "|" + world.restToken);
}

/// The token service of the outside providers' games.
void RegisterWebGameToken(Registry& registry) {
    registry.AddRoute("/api/token", [](const Request& request, World& world) -> Reply {
        const std::string player = PlayerOf(request.body);
        if (request.Header("authorization") != "Basic " + world.Setting("tokenServiceCredential")) {
            return Answer(MakeObject({{"errorMessage", "bad credential"}}), 401);
        }
        if (player.empty()) return Answer(MakeObject({{"errorMessage", "no player"}}), 400);
        return Answer(MakeObject({{"token", WebGameTokenFor(player, world)}}));
    });
    registry.AddRoute("/api/validateToken", [](const Request& request, World& world) -> Reply {
        const std::string player = PlayerOf(request.body);
        // An empty player is refused before any token is compared.
        if (!player.empty() && request.Header("authorization") == "Bearer " + WebGameTokenFor(player, world)) {
            return Answer(MakeObject({{"status", "OK"}}));
        }
        // Refusals also go out with HTTP status 200, so callers must read "status" in the body.
        return Answer(MakeObject({{"status", "INVALID"}, {"errorMessage", "Token expired"}}));
    });
}

} // namespace server
