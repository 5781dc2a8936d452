#pragma once

#include <string>

namespace server {

class PlayerRecord;
struct World;

/// A store purchase of the daily bonus's own pack ("purchasePackID" of "dailyBonusConfig") after the day's bonus was
/// collected earns that day one more spin of the wheel, which the bonus's next report pays. Saved with the record by
/// the caller, in the purchase's booking.
void EarnBoughtDailySpin(World& world, PlayerRecord& player, const std::string& packId);

} // namespace server
