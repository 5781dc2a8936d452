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

/// Keeps a round that the player's page of that machine has started, which its next opening takes back and settles
/// when the page went before it could (`/rounds/take`), in place of any kept before.
void KeepPageRound(World& world, const std::string& player, const std::string& machine, const Json::Value& round);

} // namespace server
