#pragma once

#include <cstdint>
#include <string>

namespace server {

struct World;

/// Who wins the draws that have not been made yet: the player of that key, "house" for one of the house's own
/// entrants, or "" for the seeded draw among everyone who entered.
void SetSweepstakesWinner(World& world, const std::string& winner);
/// The Unix second at which the sweepstakes week of `time` began: the Sunday at midnight UTC before it.
std::int64_t SweepstakesWeekStart(std::int64_t time);

} // namespace server
