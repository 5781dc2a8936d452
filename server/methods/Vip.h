#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace server {

struct World;

/// The VIP tier that the player's status points have reached, as the server books them; 0 before any.
std::int64_t VipTierOf(World& world, const std::string& playerKey);

/// The "vipData" row of that tier; an empty object when the sheet has none.
Json::Value VipTierRecord(World& world, const std::string& playerKey);

} // namespace server
