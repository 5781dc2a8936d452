/*
 * Checks that a page's request is signed and names a known player before its body is used. The
 * signature covers the raw text, not the parsed JSON, so the body is both searched and parsed.
 */
#include "server/PageRequests.h"

#include "server/Digests.h"
#include "server/ForgottenPlayers.h"
#include "server/World.h"

namespace server {

std::string PageText(const Json::Value& body, const char* member, const std::string& what) {
    const Json::Value& value = body[member];
    if (!value.isString()) throw Refusal(what + " whose " + member + " is not a text");
    return value.asString();
}

Json::Value OpenPageRequest(const Request& request, World& world, const std::string& what) {
    static const std::string kHashMember = R"(,"hashValue":")";
    const std::string& text = request.body;
    const std::size_t at = text.rfind(kHashMember);
    const std::optional<Json::Value> body = ParseJson(text);
    if (at == std::string::npos || !body || !body->isObject()) throw Refusal(what + " without a signature");
    const std::string digest = PageText(*body, "hashValue", what);
    const std::string player = PageText(*body, "userID", what);
    // For {"userID":"u","machineName":"m","hashValue":"d"} the digest covers
    // m|{"userID":"u","machineName":"m"}|u and the salt. The added brace closes the object that
    // the cut left open.
    const std::string expected = Md5(PageText(*body, "machineName", what) + "|" + text.substr(0, at) + "}|" + player +
                                     world.Setting("webMessageSalt"));
    // The second test lets nothing follow the signature, since text there would not be covered by
    // the digest.
    if (digest != expected || text.substr(at) != kHashMember + digest + "\"}") {
        throw Refusal(what + " with a wrong signature");
    }
    if (world.store.Get(kPlayers, player).isNull()) throw Refusal(what + " for no player");
    RefuseForgottenPlayers(world, {player});
    return *body;
}

} // namespace server
