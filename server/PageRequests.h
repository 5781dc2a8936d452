#pragma once

#include "server/Registry.h"

#include <string>

namespace server {

/// A request that an in-house game page sends its game server at its own origin, signed as the pages sign their
/// messages to the app: the MD5 of the machine's name, the text without the "hashValue" member that ends it, the
/// player's key and the pages' salt. Returns the body, or refuses one that is unsigned, signed wrongly, or not of a
/// player the server has issued. `what` names the request in the refusals ("a tournament round").
Json::Value OpenPageRequest(const Request& request, World& world, const std::string& what);

/// A text member of a page's request; anything else refuses it by the member's name, as the page would only send it
/// again.
std::string PageText(const Json::Value& body, const char* member, const std::string& what);

} // namespace server
