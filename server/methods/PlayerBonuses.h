#pragma once

#include <string>

namespace server {

class PlayerRecord;
struct World;

/// Each store purchase of the daily bonus's own pack ("purchasePackID" of "dailyBonusConfig") made from the bonus's
/// screen (the client's source "DailyBonusScreen") owes the player one more spin of the wheel, on the wedge named for
/// the next spin, until a report of the bonus on that wedge pays it, on the day of the purchase or later. Whether it
/// did; saved with the record by the caller, in the purchase's booking.
bool EarnBoughtDailySpin(World& world, PlayerRecord& player, const std::string& packId, const std::string& source);

/// What a spin bought now multiplies its wedge by when it is paid before the next day is collected: the multiplier of
/// the day collected last.
int BoughtSpinMultiplier(const PlayerRecord& player);

} // namespace server
