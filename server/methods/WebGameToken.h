#pragma once

#include <string>

namespace server {

struct World;

/// The player's token for this run of the server, as the token service issues it to the app and the studios' games
/// check it: it need not be stored to be checked.
std::string WebGameTokenFor(const std::string& player, const World& world);

} // namespace server
