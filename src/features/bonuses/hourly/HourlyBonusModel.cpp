/*
 * Holds the amount and the offer flag as the caller gives them, but reads the end time from the
 * player service, both when constructed and on each refresh.
 */
#include "features/bonuses/hourly/HourlyBonusModel.h"

#include "casino/CasinoAccess.h"

namespace velisto {

HourlyBonusModel::HourlyBonusModel(std::int64_t amount, bool adAvailable, std::string layoutName, int layoutCount)
    : endTime(whitelabel::PlayerService().getHBEndTime()), amount(amount),
      adAvailable(adAvailable), faceLayout{std::move(layoutName), layoutCount} {}

void HourlyBonusModel::RefreshHBModel(std::int64_t newAmount, bool newAdAvailable) {
    endTime = whitelabel::PlayerService().getHBEndTime();
    amount = newAmount;
    adAvailable = newAdAvailable;
}

} // namespace velisto
