#include "host/script/HeadlessFrames.h"

#include <gtest/gtest.h>

namespace {

constexpr std::time_t kHour = 60 * 60;
constexpr std::time_t kDay = 24 * kHour;
constexpr std::time_t kThisDay = 20'000 * kDay;
/// Eleven past.
constexpr std::time_t kQuiet = 11 * 60;

// At the time of day on the headless day, unless it is where the hourly tournaments are near or less than six hours
// are left of the day.
TEST(HeadlessFrames, StartOnTheHeadlessDayAtTheTimeOfDayAwayFromTheTournamentsAndTheDaysLastHours) {
    const std::time_t headless = host::kHeadlessDayStart;
    const struct {
        std::time_t now;
        std::time_t start;
    } cases[] = {
        {kThisDay, headless + kQuiet},
        {kThisDay + 12 * kHour, headless + 12 * kHour + kQuiet},
        {kThisDay + 12 * kHour + kQuiet - 1, headless + 12 * kHour + kQuiet},
        {kThisDay + 12 * kHour + 20 * 60, headless + 12 * kHour + 20 * 60 + 1},
        {kThisDay + 12 * kHour + 40 * 60 - 2, headless + 12 * kHour + 40 * 60 - 1},
        {kThisDay + 12 * kHour + 40 * 60 - 1, headless + 13 * kHour + kQuiet},
        {kThisDay + 17 * kHour + 39 * 60, headless + 17 * kHour + 39 * 60 + 1},
        {kThisDay + 17 * kHour + 45 * 60, headless + kQuiet},
        {kThisDay + 19 * kHour + 5 * 60, headless + kQuiet},
        {kThisDay + 19 * kHour + 45 * 60, headless + kQuiet},
        {kThisDay + 22 * kHour + 15 * 60, headless + kQuiet},
        {kThisDay + 23 * kHour + 30 * 60, headless + kQuiet},
        {kThisDay + kDay - 1, headless + kQuiet},
        // Whatever the day, and the restart just after midnight comes no earlier than a start in the last hour.
        {kThisDay + 300 * kDay + 15 * 60, headless + 15 * 60 + 1},
        {headless - 1, headless + kQuiet},
    };
    for (const auto& [now, start] : cases) EXPECT_EQ(host::FirstHeadlessSecond(now), start) << now - kThisDay;
}

} // namespace
