#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace server {

struct World;
class PlayerRecord;

/// The VIP tier that the player's status points have reached, as the server books them; 0 before any.
std::int64_t VipTierOf(World& world, const std::string& playerKey);

/// The "vipData" row of that tier; an empty object when the sheet has none.
Json::Value VipTierRecord(World& world, const std::string& playerKey);

/// Books points on the player's VIP status and raises the tier to the highest that the status points reach; the
/// record's copy of the tier follows, saved with the record.
void AddVipPoints(World& world, PlayerRecord& player, std::int64_t statusPoints, std::int64_t rewardPoints);

} // namespace server
