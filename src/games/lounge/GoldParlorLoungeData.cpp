/*
 * Starts both pot tickers from a freshly read row, using the manager's poll interval, which must
 * already hold the new reply's value.
 */
#include "games/lounge/GoldParlorLoungeData.h"

namespace goldparlor {

namespace {

/// Ten seconds of frames: one poll interval at the default.
constexpr int kTickSteps = 600;

void Restart(tarnwick::TWGPNumberIncrementer<long long>& ticker, std::int64_t pot, std::int64_t perSecond,
             std::int64_t interval) {
    ticker.ChangeStartingValue(pot);
    // A pot of 1000 growing by 5 a second over 10 seconds gets 1050 as its target.
    ticker.UpdateTo(pot + perSecond * interval, kTickSteps);
}

} // namespace

void GoldParlorManager::LoungeData::SetVOVariables() {
    TWBasicVO::SetVOVariables();
    const std::int64_t interval = GoldParlorManager::sharedManager()->GetUpdateInterval();
    Restart(*minorPotTicker, miniPotAmount, minIncPerSec, interval);
    Restart(*majorPotTicker, majorPotAmount, majorIncPerSec, interval);
}

} // namespace goldparlor
