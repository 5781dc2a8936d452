#pragma once

#include <string>

namespace server {

class PlayerRecord;
struct World;

/// Each store purchase of the daily bonus's own pack ("purchasePackID" of "dailyBonusConfig") owes the player one more
/// spin of the wheel, on the wedge named for the next spin, until a report of the bonus on that wedge pays it, on the
/// day of the purchase or later. Saved with the record by the caller, in the purchase's booking.
void EarnBoughtDailySpin(World& world, PlayerRecord& player, const std::string& packId);

} // namespace server
